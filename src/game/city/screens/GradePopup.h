#pragma once

#include <string>

#include "game/core/NumberSet.h"
#include "game/hud/popups/PausingPopup.h"

class BuildingController;
class BuildingUIUnitSelector;
class Image;
class Text;

/// Shows a building beside its next grade, and sells that for coins or premium currency. Parameter 0 is the building
/// id. The building's own grade-up sequence does the charging.
class GradePopup : public PausingPopup {
public:
    Ref<Text> buildingNameText;
    Ref<Text> newBuildingNameText;
    Ref<Text> buildingInfoText;
    Ref<Text> newBuildingInfoText;
    Ref<Image> buildingImage;
    Ref<Image> newBuildingImage;
    Ref<Text> buildingDescriptionText;
    Ref<Text> costText;
    Ref<Button> buildButton;
    Ref<Text> cashText;
    Ref<Button> cashButton;
    Ref<BuildingUIUnitSelector> gradePopupBeforeUnitSelector;
    Ref<BuildingUIUnitSelector> gradePopupAfterUnitSelector;

    void Init(const PopupInfo& popupInfo) override;
    void OnDeactive() override;
    void GradeUp();
    void OnCashClick();

    COMPONENT(GradePopup, PausingPopup,
              FIELDS(buildingNameText, newBuildingNameText, buildingInfoText, newBuildingInfoText, buildingImage,
                     newBuildingImage, buildingDescriptionText, costText, buildButton, cashText, cashButton,
                     gradePopupBeforeUnitSelector, gradePopupAfterUnitSelector))

protected:
    void OnCreated() override;
    /// Coins that were still on their way may arrive while the player decides.
    void OnFrame() override;

private:
    bool HasCoins() const;
    void ShowAffordability();
    void Buy(bool useCash);
    Routine LoadNextUnitAssetBundle(std::string nextUnitID);
    void UnloadNextUnitAssetBundle();

    std::string m_BuildingID;
    Ref<BuildingController> m_BuildingController;
    /// Empty unless this popup loaded it.
    std::string m_NextUnitAssetBundleName;
    std::string m_NextUnitID;
    NumberSet m_Cost;
    int m_CashCost = 0;
};
