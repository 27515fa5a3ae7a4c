/*
 * Links a building's saved record to its tag: the level text, the upgrade mark and the purchase
 * behind a tap. Init fetches the record and starts a poll that keeps the tag in step with it. A
 * tap passes from OnClickUpgrade, which checks the offer, to OnUpgrade, which buys a level or a
 * plain boost or opens the grade popup. Most methods read the record unchecked, so Init has to
 * come first.
 */
#include "game/city/WorldCanvasBuildingUI.h"

#include "engine/ui/Text.h"
#include "game/audio/HapticManager.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/city/UpgradeMark.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(WorldCanvasBuildingUI)

void WorldCanvasBuildingUI::Init(std::string_view id, BuildingController* controller) {
    buildingID = id;
    m_BuildingController = controller;
    m_Save = Save().GetBuilding(id);
    upgradeMark->Init(id);
    UpdateNextBoost();
    // Drops the poll of an earlier Init. The new one first fires after a full interval, hence the
    // direct update above.
    CancelCalls();
    CallRepeating(UpgradeMark::k_RefreshSeconds, UpgradeMark::k_RefreshSeconds,
                  {this, &WorldCanvasBuildingUI::UpdateNextBoost});
}

const BuildingBoostData* WorldCanvasBuildingUI::GetNextBoostData() const {
    return m_Save ? m_Save->nextBoost() : nullptr;
}

bool WorldCanvasBuildingUI::canBoost() const {
    return m_Save && m_Save->isBoostReady();
}

NumberSet WorldCanvasBuildingUI::GetNextBoostCost() const {
    // Needs both a record and a next boost, as it dereferences them; CanAffordNextStep asks
    // canBoost() first.
    return GameData::Instance().GetNextBoostCost(m_Save->buildingIndex, *GetNextBoostData());
}

bool WorldCanvasBuildingUI::CanAffordNextStep() const {
    // A boost on offer replaces the level step: coins that would buy a level but not the boost
    // give false. The level cap applies only to levels.
    if (canBoost()) return GetNextBoostCost() <= Save().coin();
    return m_Save->cost <= Save().coin() &&
           m_Save->level < GameData::ConstantInt(MetaData::k_ConstantID_BuildingLevelMax);
}

bool WorldCanvasBuildingUI::IsButtonOffered() const {
    // A dungeon's run fights with the city's buildings as they stand: nothing is bought there.
    if (Dungeon::isDungeon) return false;
    const bool isGuided = TutorialManager::hasInstance() && TutorialManager::Instance().isRunning();
    return !isGuided && m_BuildingController->IsActive() && !m_BuildingController->fireEvent() && CanAffordNextStep();
}

void WorldCanvasBuildingUI::UpdateNextBoost() {
    if (!m_BuildingController) return;
    // The exchange returns the old value and stores the new one. Going from 4 to 5 compares 4 with
    // 5 and writes the text; the next poll compares 5 with 5 and leaves it.
    if (std::exchange(m_ShownLevel, m_Save->level) != m_Save->level) {
        levelText->SetText(FormatGameText(MetaData::k_TextID_Level, m_ShownLevel));
    }
    upgradeMark->SetActive(IsButtonOffered());
}

void WorldCanvasBuildingUI::Upgrade(int value) {
    Save().UpgradeBuilding(buildingID, value);
}

NumberSet WorldCanvasBuildingUI::DpsDiff(int levelDiff) const {
    return m_Save->CalculateDps(m_Save->level + levelDiff) - m_Save->dps();
}

void WorldCanvasBuildingUI::OnClickUpgrade() {
    // Asked again at the tap, since the mark may lag behind the coins by one poll.
    if (IsButtonOffered()) OnUpgrade();
}

void WorldCanvasBuildingUI::OnUpgrade() {
    if (!canBoost()) {
        BuyLevel();
    } else if (GetNextBoostData()->gradeUp) {
        // Nothing is bought yet, so this branch leaves before the effect and onUpgrade.
        if (!m_BuildingController->isGradingUp) InGamePopupManager::Instance().OpenGradePopup(buildingID);
        return;
    } else {
        BuyBoost();
    }
    UpdateNextBoost();
    GameCanvasManager::Instance().CreateUpgradeButtonEffect(buttonTransform->Position());
    onUpgrade.Raise();
}

void WorldCanvasBuildingUI::BuyBoost() {
    // Both values are taken before the purchase changes the record, because the popup is told the
    // former DPS and the boost just bought.
    const NumberSet dpsBefore = m_Save->dps();
    const std::string boostID = m_Save->nextBoostID;
    Save().BoostBuilding(buildingID, false);
    EffectManager::Instance().CreateUpgradeBoostEffect(m_BuildingController->Position(),
                                                       m_BuildingController->constructType);
    InGamePopupManager::Instance().OpenBoostPopup(buildingID, dpsBefore.ToString(), boostID);
    HapticManager::Haptic(&HapticConfig::upgradeBoost);
}

void WorldCanvasBuildingUI::BuyLevel() {
    Upgrade(1);
    EffectManager::Instance().CreateUpgradeNormalEffect(m_BuildingController->Position(),
                                                        m_BuildingController->constructType);
    HapticManager::Haptic(&HapticConfig::upgradeNormal);
}
