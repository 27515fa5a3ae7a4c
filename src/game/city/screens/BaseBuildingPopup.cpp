/*
 * Shows one building's name, level, damage and speed, and sells 1, 10 or 100 levels at a press.
 * Init loads the save record, and OnFrame repaints from it, so a purchase needs no refresh of its
 * own. Presses also feed CountPress, which opens the extra section once enough of them fall inside
 * a sliding time window.
 */
#include "game/city/screens/BaseBuildingPopup.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(BaseBuildingPopup)

void BaseBuildingPopup::OnCreated() {
    BasePopup::OnCreated();
    if (heroButton) heroButton->onClick.Add(this, &BaseBuildingPopup::HeroButtonEvent);
    if (upgrade1Button) upgrade1Button->onClick.Add(this, &BaseBuildingPopup::Upgrade1ButtonEvent);
    if (upgrade10Button) upgrade10Button->onClick.Add(this, &BaseBuildingPopup::Upgrade10ButtonEvent);
    if (upgrade100Button) upgrade100Button->onClick.Add(this, &BaseBuildingPopup::Upgrade100ButtonEvent);
}

void BaseBuildingPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    if (popupInfo.paramArray.empty()) return;
    m_BuildingID = popupInfo.paramArray[0];
    m_BuildingSave = Save().GetBuilding(m_BuildingID);
    // The flag, the press times and the animator are reset together, so a popup that is
    // initialised again starts with the section closed and has to earn it anew.
    m_ExtraUpgradeEnabled = false;
    m_UpgradeClickTimeList.clear();
    extraUpgradeAnimator->SetTrigger(MetaData::k_Hash_Idle);
    UpdateUI();
}

void BaseBuildingPopup::UpdateUI() {
    if (!m_BuildingSave) return;
    nameText->SetText(GameData::Instance().GetBuildingGradeName(m_BuildingID, m_BuildingSave->grade));
    // An unbuilt building has level 0 but is shown as level 1, the level its first purchase gives.
    levelText->SetText(FormatGameText("Level", std::max(m_BuildingSave->level, 1)));
    productionValueText->SetText(m_BuildingSave->damage().ToString());
    if (timeValueText) timeValueText->SetText(Format("{0}", m_BuildingSave->speed));
    Offer(upgrade1Button.Get(), upgrade1ButtonText.Get(), 1);
    Offer(upgrade10Button.Get(), upgrade10ButtonText.Get(), 10);
    Offer(upgrade100Button.Get(), upgrade100ButtonText.Get(), 100);
}

void BaseBuildingPopup::Offer(Button* button, Text* label, int levelUpCount) const {
    if (button) button->SetInteractable(Save().CanUpgradeBuilding(m_BuildingID, levelUpCount));
    if (!label) return;
    // The many-level caption names the count; a single level reads as "build" at level 0 and as
    // "upgrade" from level 1 on. The price goes on a second line.
    const std::string caption =
        levelUpCount > 1 ? FormatGameText("BuildingPopup_UpgradeMany", levelUpCount)
                         : ToGameText(m_BuildingSave->level > 0 ? "UI_BASELIST_BTN_UPGRADE" : "UI_BASELIST_BTN_BUILD");
    label->SetText(caption + "\n" + Save().CalculateUpgradeCost(m_BuildingID, levelUpCount).ToString());
}

void BaseBuildingPopup::UpgradeBuilding(int levelUpCount) {
    Save().UpgradeBuilding(m_BuildingID, levelUpCount);
    // Once the section is open, presses are no longer counted, and it stays open until the next
    // Init.
    if (!m_ExtraUpgradeEnabled) CountPress();
}

void BaseBuildingPopup::CountPress() {
    const DateTime now = DateTime::UtcNow();
    // Presses older than the window are dropped before the new one is added. With a count of 3 and
    // a window of 3 seconds, presses at 0, 2 and 4 leave only two at second 4; one more at 5 makes
    // three, since the press at 2 is exactly 3 seconds old and still counts.
    std::erase_if(m_UpgradeClickTimeList,
                  [&](DateTime press) { return (now - press).totalSeconds() > extraUpgradeTriggerSec; });
    m_UpgradeClickTimeList.push_back(now);
    if (std::ssize(m_UpgradeClickTimeList) < extraUpgradeTriggerCount) return;
    m_ExtraUpgradeEnabled = true;
    m_UpgradeClickTimeList.clear();
    extraUpgradeAnimator->SetTrigger(MetaData::k_Hash_Active);
}
