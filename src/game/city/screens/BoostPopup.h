#pragma once

#include <string>

#include "game/hud/popups/PausingPopup.h"

class BuildingUIUnitSelector;
class Image;
class Text;

/// Celebrates a boost or a grade-up. Its parameters are the building id, the DPS before as text, and the boost's id.
class BoostPopup : public PausingPopup {
public:
    Ref<Text> buildingNameText;
    Ref<Text> buildingInfoText;
    Ref<Image> buildingImage;
    Ref<Text> buildingDescriptionText;
    Ref<BuildingUIUnitSelector> unitSelector;
    Ref<Text> dpsBeforeText;
    Ref<Text> dpsAfterText;
    /// The window's title, which names a grade-up as one rather than as any boost.
    Ref<Text> titleText;
    std::string boostTitle, gradeUpTitle;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(BoostPopup, PausingPopup,
              FIELDS(buildingNameText, buildingInfoText, buildingImage, buildingDescriptionText, unitSelector,
                     dpsBeforeText, dpsAfterText, titleText, boostTitle, gradeUpTitle))
};
