/*
 * Sells levels and boosts for the building named in the popup's parameter. `Init` looks up the
 * save record, and `UpdateUI` then redraws everything from that record and the chosen level count.
 * A routine refreshes just the upgrade button between redraws, because the coins can change while
 * the popup is open. Both button handlers end in `UpdateUI`, so the figures follow a purchase or a
 * new count at once.
 */
#include "game/city/screens/BuildingPopup.h"

#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/city/BuildingUIUnitSelector.h"
#include "game/city/screens/BuildingOffer.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(BuildingPopup)

namespace {
constexpr float k_ButtonRefreshSeconds = 0.2f;

// Measures the way from the previous boost's level to the next one's. With `lastLevel` 20 and
// `level` 30, level 23 gives 3 / 10 = 0.3, and level 35 is clamped to 1. With no boost left the
// bar is empty.
float ProgressAt(int level, const BuildingBoostData* boost) {
    if (!boost) return 0;
    return Clamp01(static_cast<float>(level - boost->lastLevel) / static_cast<float>(boost->level - boost->lastLevel));
}
}  // namespace

void BuildingPopup::OnCreated() {
    BasePopup::OnCreated();
    upgradeButton->onClick.Add(this, &BuildingPopup::UpgradeButtonEvent);
    upgradeCountButton->onClick.Add(this, &BuildingPopup::UpgradeCountButtonEvent);
}

void BuildingPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    if (popupInfo.paramArray.empty()) return;
    m_BuildingID = popupInfo.paramArray[0];
    // The record has to be fetched before `UpdateUI`, which returns at once without one.
    m_Save = Save().GetBuilding(m_BuildingID);
    m_UpgradeCount = 1;
    UpdateUI();
    upgradeEffect->Stop();
}

Routine BuildingPopup::UpgradeButtonCoro() {
    while (true) {
        UpdateUpgradeButton();
        co_await Seconds(k_ButtonRefreshSeconds);
    }
}

void BuildingPopup::UpdateUI() {
    if (!m_Save || !IsActive()) return;
    buildingNameText->SetText(GameData::Instance().GetBuildingGradeName(m_BuildingID, m_Save->grade));
    // A building that is not built yet has level 0 but is shown as level 1.
    buildingLevelText->SetText(FormatNumber(std::max(m_Save->level, 1)));
    // Grades count from 0 and the icon names from 1, so grade 0 takes the icon ending in _1.
    buildingImage->SetSprite(
        GlobalUI::Instance().GetSprite(Format("Icon_Building_{0}_{1}", m_BuildingID, m_Save->grade + 1)));
    damageText->SetText(m_Save->damage().ToString());
    // The gain is per second and `speed` is in seconds, so their product is the extra damage per
    // hit: 5 more per second at a speed of 2 shows +10.
    nextDamageText->SetText("+" + (BuildingOffer::DpsGain(*m_Save, m_UpgradeCount) * m_Save->speed).ToString());
    timeText->SetText(Format("{0}{1}", m_Save->speed, ToGameText("Second")));
    UpdateUnit();
    UpdateUpgradeButton();
    UpdateBoost();
}

void BuildingPopup::UpdateUnit() {
    const GameData& tables = GameData::Instance();
    const std::string unitID = tables.GetGradeUnitID(m_BuildingID, m_Save->grade);
    // The registry hands pictures only to its own popups, so this one takes them from the building's bundle.
    unitSelector->CreateUnitUI(unitID, AssetBundleLoader::LoadAsset<Template>(ToLower(unitID), unitID + "UI"));
    // Comes after `CreateUnitUI`, since it selects by id the picture created there.
    BuildingOffer::PreviewUnit(*unitSelector, m_BuildingID, m_Save->grade);
    unitNameText->SetText(unitID.empty() ? "" : ToGameText(tables.units.at(unitID)->nameTextID));
}

void BuildingPopup::UpdateUpgradeButton() {
    if (!m_Save) return;
    // A boost that is due takes the button over, and the chosen level count then has no say in the
    // price.
    const bool sellsBoost = m_Save->isBoostReady();
    const NumberSet price =
        sellsBoost ? BuildingOffer::NextBoostCost(*m_Save) : Save().CalculateUpgradeCost(m_BuildingID, m_UpgradeCount);
    (sellsBoost ? upgradeBoostSprite : upgradeButtonSprite).ApplyTo(*upgradeButton);
    upgradeButton->SetInteractable(price <= Save().coin());
    upgradeCostText->SetText((m_Save->level == 0 ? m_Save->cost : price).ToString());
    upgradeButtonTextImage->SetActive(!sellsBoost);
    upgradeButtonText->SetActive(sellsBoost);
    if (sellsBoost) upgradeButtonText->SetTextId(m_Save->nextBoost()->nameTextID);
    upgradeCountText->SetText(Format("X{0:N0}", m_UpgradeCount));
}

void BuildingPopup::UpdateBoost() {
    const BuildingBoostData* boost = m_Save->nextBoost();
    boosterSlider->SetValue(ProgressAt(m_Save->level, boost));
    nextBoosterSlider->SetValue(ProgressAt(m_Save->level + m_UpgradeCount, boost));
    boosterLevel->SetText(boost ? FormatGameText("Level", boost->level) : "");
    // These two texts are optional in the layout, hence the checks.
    if (boosterText) boosterText->SetText(boost ? ToGameText(boost->nameTextID) : "");
    if (boostDescText) boostDescText->SetText(boost ? boost->GetDescText() : "");
}

void BuildingPopup::UpgradeButtonEvent() {
    if (!m_Save) return;
    if (m_Save->isBoostReady()) {
        // The result can be ignored, because the redraw below shows the true state whether or not
        // the boost was bought.
        BuildingOffer::TryBuyBoost(*m_Save);
    } else {
        UpgradeBuilding(m_UpgradeCount);
    }
    UpdateUI();
}

void BuildingPopup::UpgradeBuilding(int levelUpCount) {
    // Checked again at the press, since the button may still be lit from its last refresh.
    if (!Save().CanUpgradeBuilding(m_BuildingID, levelUpCount)) return;
    ShowUpgradeEffect();
    Save().UpgradeBuilding(m_BuildingID, levelUpCount);
}

void BuildingPopup::ShowUpgradeEffect() {
    upgradeDamageTextAnimator->SetTrigger(MetaData::k_Hash_Active);
    // The damage text is animated for every upgrade, the particles only while there is a boost
    // left to work towards.
    if (!m_Save->nextBoost()) return;
    upgradeEffect->SetPosition(upgradeEffectTargetTransform->Position());
    upgradeEffect->Clear();
    upgradeEffect->Play();
}

void BuildingPopup::UpgradeCountButtonEvent() {
    // Steps through 1, 10 and 25 and back to 1; the default case handles 25.
    switch (m_UpgradeCount) {
        case 1: m_UpgradeCount = 10; break;
        case 10: m_UpgradeCount = 25; break;
        default: m_UpgradeCount = 1;
    }
    UpdateUI();
}
