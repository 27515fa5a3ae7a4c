/*
 * Declares the popup that previews a building and buys its first level, with Init filling the
 * widgets and starting the price watch that drives the build button.
 */
#pragma once

#include "game/core/NumberSet.h"
#include "game/hud/popups/PausingPopup.h"

class BuildingController;
class BuildingUIUnitSelector;
class Image;
class Text;

/// Shows what a site will become, and builds it. Parameter 0 is the building id.
class BuildPopup : public PausingPopup {
public:
    Ref<Text> buildingNameText;
    Ref<Text> buildingInfoText;
    Ref<Text> buildingDescriptionText;
    Ref<Text> costText;
    Ref<Image> buildingImage;
    Ref<Button> buildButton;
    Ref<BuildingUIUnitSelector> unitSelector;

    void Init(const PopupInfo& popupInfo) override;
    void UpdateBuildButton();
    void Build();

    COMPONENT(BuildPopup, PausingPopup,
              FIELDS(buildingNameText, buildingInfoText, buildingDescriptionText, costText, buildingImage, buildButton,
                     unitSelector))

protected:
    void OnCreated() override;

private:
    // Endless loop started by Init; it reads m_Cost, so that has to be set first.
    Routine WatchPrice();

    std::string m_BuildingID;
    // Found by Init from the building id and used by Build for the level check, the camera
    // position and the gate.
    Ref<BuildingController> m_BuildingController;
    // The price as Init found it; it decides only the text and the button's state, while Build
    // asks the save.
    NumberSet m_Cost;
};
