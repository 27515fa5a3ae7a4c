/*
 * Runs one row of the city list, which is locked, ready to construct or built, depending on the
 * save record. `Refresh` fetches that record and picks the panel, then `UpdateUI` fills in the
 * figures. Events trigger these two, and a routine keeps the buttons in step with the coins in
 * between. The row does not spend coins itself: an upgrade press goes to the building's own UI,
 * and a construct press selects the building.
 */
#include "game/city/screens/InfoPopupBuildingItem.h"

#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/CommonSoundManager.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/city/BuildingManager.h"
#include "game/city/WorldCanvasBuildingUI.h"
#include "game/city/screens/BuildingOffer.h"
#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/text/LocalNumbers.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(InfoPopupBuildingItem)

namespace {
constexpr float k_ButtonRefreshSeconds = 0.2f;

bool IsAtLevelCap(const BuildingSave& building) {
    return building.level >= GameData::ConstantInt(MetaData::k_ConstantID_BuildingLevelMax);
}
}  // namespace

// Runs again for the same row each time the popup opens, so it must stay repeatable. The id is set
// first because `Refresh` looks the record up by it.
void InfoPopupBuildingItem::Init(std::string_view id) {
    buildingID = id;
    m_BuildingController = BuildingManager::Instance().FindBuildingController(id);
    // Without this, every opening would add the handler once more and one click would run it
    // several times.
    constructButton->onClick.Clear();
    constructButton->onClick.Add(this, &InfoPopupBuildingItem::OnClickContructButton);
    upgradeButtonInteractable = true;
    m_PressDownButton.action = {this, &InfoPopupBuildingItem::OnClickUpgradeButton};
    Refresh();
}

// Subscriptions last only while the row is enabled, and each one added here has its removal in
// `OnDisabled`. A call that arrives before `Init` finds no record and does little.
void InfoPopupBuildingItem::OnEnabled() {
    Events().onChangeBuildingLevel.Add(this, &InfoPopupBuildingItem::UpdateUI);
    Events().onReadyToBuildBuilding.Add(this, &InfoPopupBuildingItem::Refresh);
    Events().onChangeBuildingStat.Add(this, &InfoPopupBuildingItem::UpdateUI);
    StartRoutine(UpdateButtonsCoro());
}

void InfoPopupBuildingItem::OnDisabled() {
    Events().onChangeBuildingLevel.RemoveAllOf(this);
    Events().onReadyToBuildBuilding.RemoveAllOf(this);
    Events().onChangeBuildingStat.RemoveAllOf(this);
    // A hidden button never hears the finger lift.
    m_PressDownButton.Release();
}

void InfoPopupBuildingItem::Refresh() {
    m_Save = Save().GetBuilding(buildingID);
    // No record means locked, level 0 means ready to construct, and a higher level means built. At
    // most one of the three objects is shown.
    lockImage->SetActive(!m_Save);
    buildingInfoObject->SetActive(m_Save && m_Save->level > 0);
    constructInfoObject->SetActive(m_Save && m_Save->level == 0);
    backgroundImage->color = m_Save ? backgroundImageColorOn : backgroundImageColorOff;
    if (constructInfoObject->IsActive() && m_BuildingController) {
        constructBuildingNameText->SetText(m_BuildingController->GetBuildingName());
        constructImage->SetSprite(m_BuildingController->GetBuildingSprite());
        constructCostText->SetText(m_Save->cost.ToString());
    }
    UpdateUI();
}

void InfoPopupBuildingItem::UpdateUI() {
    if (!m_Save || !m_BuildingController) return;
    if (m_Save->level > 0) {
        UpdateBuildingInfo();
        UpdateBoostBar();
    }
    UpdateButtons();
}

void InfoPopupBuildingItem::UpdateBuildingInfo() {
    const NumberSet dps = m_Save->dps();
    const NumberSet cityDps = Save().currentCity()->dps;
    // A city without output would mean dividing by zero, so the share is then 0. A building giving
    // 25 of 200 gets 0.125 * 100 = 12.5.
    const double share = cityDps == 0 ? 0 : (dps / cityDps).ToDouble() * 100;
    buffTargetImage->SetSprite(GlobalUI::Instance().GetSprite("BuffTarget_" + m_Save->data().buffTarget));
    buildingImage->SetSprite(m_BuildingController->GetBuildingSprite());
    nameText->SetText(m_BuildingController->GetBuildingName());
    levelText->SetText(FormatGameText("Level", m_Save->level));
    dpsText->SetText(dps.ToString());
    contributionText->SetText(FormatGameText("InfoPopup_Share", LocalNumbers::Percent(static_cast<double>(share), 2)));
}

void InfoPopupBuildingItem::UpdateBoostBar() {
    const BuildingBoostData* boost = m_Save->nextBoost();
    boostImages->SetValue(BuildingOffer::BoostsInGrade(*m_Save));
    boostBar->SetValue(m_Save->boostProgress());
    // After the last boost there is no record to read, so both texts are emptied.
    nextBoostLevelText->SetText(boost ? FormatGameText("Level", boost->level) : "");
    nextBoostDescText->SetText(boost ? boost->GetDescText() : "");
}

Routine InfoPopupBuildingItem::UpdateButtonsCoro() {
    while (true) {
        UpdateButtons();
        co_await Seconds(k_ButtonRefreshSeconds);
    }
}

void InfoPopupBuildingItem::UpdateButtons() {
    if (!m_Save) return;
    if (m_Save->level == 0) {
        const bool isAffordable = m_Save->cost <= Save().coin();
        (isAffordable ? constructCostColor_Enable : constructCostColor_Disable).ApplyTo(*constructButton);
        return;
    }
    upgradeButton->SetInteractable(CanUpgrade());
    // A boost that is due can still be bought at the level cap, so the maximum sign waits until
    // none is.
    maxLevelObject->SetActive(!m_Save->isBoostReady() && IsAtLevelCap(*m_Save));
    m_Save->isBoostReady() ? OfferBoost() : OfferLevel();
}

void InfoPopupBuildingItem::OfferLevel() {
    upgradeButtonColor.ApplyTo(*upgradeButton);
    upgradeButtonText->SetTextId("InfoPopup_LevelUp");
    upgradeCostText->SetText(m_Save->cost.ToString());
    upgradeDpsText->SetText(FormatGameText("DpsGain", BuildingOffer::DpsGain(*m_Save, 1)));
}

// Called only when a boost is ready, which is what allows `nextBoost` to be dereferenced without a
// check.
void InfoPopupBuildingItem::OfferBoost() {
    const BuildingBoostData& boost = *m_Save->nextBoost();
    (boost.gradeUp ? upgradeButtonGradeUpColor : upgradeButtonBoostColor).ApplyTo(*upgradeButton);
    upgradeButtonText->SetTextId(boost.gradeUp ? "GradePopup_Title" : "InfoPopup_Boost");
    upgradeCostText->SetText(BuildingOffer::NextBoostCost(*m_Save).ToString());
    // `boostValue` multiplies the whole output, so the gain is the product less the present
    // output: 100 with a value of 3 shows 200.
    upgradeDpsText->SetText(FormatGameText("DpsGain", m_Save->dps() * boost.boostValue - m_Save->dps()));
}

bool InfoPopupBuildingItem::IsForSale() const {
    return m_Save && m_BuildingController && m_BuildingController->buildingUI;
}

// The one rule for both the button's state and the press itself. `upgradeButtonInteractable` is a
// switch from outside that blocks every sale until it is set again, as `Init` does.
bool InfoPopupBuildingItem::CanUpgrade() const {
    if (!IsForSale() || !upgradeButtonInteractable) return false;
    // The level cap stops levels only; a boost is judged by the line below.
    if (!m_Save->isBoostReady()) return m_Save->cost <= Save().coin() && !IsAtLevelCap(*m_Save);
    // A grade-up is paid in its own popup, which also takes premium currency.
    return m_Save->nextBoost()->gradeUp || BuildingOffer::NextBoostCost(*m_Save) <= Save().coin();
}

void InfoPopupBuildingItem::OnClickUpgradeButton() {
    // The button is refreshed every 0.2 seconds, so coins may have gone since it was last lit.
    if (!CanUpgrade()) return;
    // Ends a held press at a boost, so that it does not run on into further purchases. It has to
    // precede `OnUpgrade`, after which the boost may no longer be the one due.
    if (m_Save->isBoostReady()) m_PressDownButton.Release();
    m_BuildingController->buildingUI->OnUpgrade();
    for (const Ref<Particles>& effect : {boostBarEffect, iconNormalEffect}) {
        // Clearing first restarts the effect when presses follow each other quickly.
        effect->Clear();
        effect->Play();
    }
    animator->SetTrigger(MetaData::k_Hash_LevelUp);
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_UI_BuildUpgradeLv);
    UpdateUI();
}

void InfoPopupBuildingItem::OnClickContructButton() {
    // Works whatever the coins, since the colour set in `UpdateButtons` is a hint and no price is
    // checked here.
    BuildingManager::Instance().SelectBuilding(m_BuildingController.Get());
}
