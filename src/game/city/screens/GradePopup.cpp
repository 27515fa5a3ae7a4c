/*
 * Compares a building with its next grade and passes the purchase on to the building's controller.
 * `Init` fixes both prices and fills the texts, and each frame then compares those prices with the
 * player's current funds. The next unit's picture may need an asset bundle, so a routine loads it
 * and reveals the preview afterwards. Closing the popup gives back a bundle that it loaded itself,
 * unless the building is grading up.
 */
#include "game/city/screens/GradePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/city/BuildingManager.h"
#include "game/city/BuildingUIUnitSelector.h"
#include "game/city/screens/BuildingOffer.h"
#include "game/core/StringUtils.h"
#include "game/hud/NotEnoughRodad.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(GradePopup)

void GradePopup::OnCreated() {
    PausingPopup::OnCreated();
    buildButton->onClick.Add(this, &GradePopup::GradeUp);
    cashButton->onClick.Add(this, &GradePopup::OnCashClick);
}

void GradePopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    m_BuildingID = popupInfo.paramArray.at(0);
    m_BuildingController = BuildingManager::Instance().FindBuildingController(m_BuildingID);
    const BuildingController& building = *m_BuildingController;
    const int grade = building.save->grade;
    // A grade-up is itself a boost, so the popup may be opened only while the building has a next
    // boost.
    m_Cost = BuildingOffer::NextBoostCost(*building.save);
    m_CashCost = Save().GetGradeUpCashCost(m_BuildingID);

    buildingNameText->SetText(building.GetBuildingName());
    newBuildingNameText->SetText(building.GetNextGradeBuildingName());
    buildingInfoText->SetText(building.GetBuildingInfoText());
    newBuildingInfoText->SetText(building.GetBuildingInfoTextOfNextGrade());
    buildingImage->SetSprite(building.GetBuildingSprite());
    newBuildingImage->SetSprite(building.GetNextGradeBuildingSprite());
    buildingDescriptionText->SetText(building.GetBuildingDescriptionText(grade + 1));
    costText->SetText(m_Cost.ToString());
    cashText->SetText(FormatNumber(m_CashCost));
    ShowAffordability();

    BuildingOffer::PreviewUnit(*gradePopupBeforeUnitSelector, m_BuildingID, grade);
    // Hidden until the routine below has the picture, and left hidden when the next grade brings
    // no unit.
    gradePopupAfterUnitSelector->SetActive(false);
    m_NextUnitID = GameData::Instance().GetGradeUnitID(m_BuildingID, grade + 1);
    if (!m_NextUnitID.empty()) StartRoutine(LoadNextUnitAssetBundle(m_NextUnitID));
}

void GradePopup::OnFrame() {
    ShowAffordability();
}

void GradePopup::ShowAffordability() {
    buildButton->SetInteractable(HasCoins());
    // Short of premium currency, the button still answers, with the way to the shop.
    cashButton->SetDimmed(Save().rodad() < m_CashCost);
}

bool GradePopup::HasCoins() const {
    return m_Cost <= Save().coin();
}

void GradePopup::GradeUp() {
    // Asks again instead of relying on the button's state, as this method is public and can be
    // called without a click.
    if (HasCoins()) Buy(false);
}

void GradePopup::OnCashClick() {
    if (Save().rodad() >= m_CashCost) return Buy(true);
    ShowNotEnoughRodad();
}

void GradePopup::Buy(bool useCash) {
    CancelEvent();
    // Nothing is charged here; the flag tells the controller which currency the player chose.
    m_BuildingController->GradeUp(useCash);
}

void GradePopup::OnDeactive() {
    UnloadNextUnitAssetBundle();
    PausingPopup::OnDeactive();
}

// The id is taken by value because the routine goes on after a wait, when a reference to the
// caller's string might no longer be valid.
Routine GradePopup::LoadNextUnitAssetBundle(std::string nextUnitID) {
    const std::string bundle = ToLower(nextUnitID);
    // One that is loaded already belongs to the building, which has no further unit to move on to.
    if (!AssetBundleLoader::IsLoaded(bundle)) m_NextUnitAssetBundleName = bundle;
    // The bundle's name is noted before this wait, so closing the popup in the middle of a load
    // still finds it.
    co_await AssetBundleLoader::LoadAssetBundle(bundle);
    gradePopupAfterUnitSelector->CreateUnitUI(nextUnitID,
                                              AssetBundleLoader::LoadAsset<Template>(bundle, nextUnitID + "UI"));
    gradePopupAfterUnitSelector->SetActive(true);
    gradePopupAfterUnitSelector->SelectUnitUI(nextUnitID);
}

void GradePopup::UnloadNextUnitAssetBundle() {
    // Taking the name out and leaving an empty one makes a second call return early, so the bundle
    // is not released twice.
    const std::string bundle = std::exchange(m_NextUnitAssetBundleName, {});
    // A building that is grading up takes the bundle over, and may be loading it this very frame.
    if (bundle.empty() || m_BuildingController->isGradingUp) return;
    // The picture was made from a template in the bundle, so it goes before the bundle does.
    gradePopupAfterUnitSelector->DestroyUnitUI(m_NextUnitID);
    AssetBundleLoader::UnloadLoadedAssetbundle(bundle);
}
