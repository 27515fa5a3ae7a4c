/*
 * Writes the battle's figures into one text each frame, after the callback registered on enabling
 * has reported that the game started. Its button only deactivates it, so the panel can be shown
 * again.
 */
#include "game/app/debug/TestInfoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/GameBase.h"
#include "game/battle/monster/Monster.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(TestInfoPanel)

void TestInfoPanel::OnCreated() {
    hideButton->onClick.Add(this, [this] { SetActive(false); });
}

void TestInfoPanel::OnEnabled() {
    GameBase::Instance().AddStartGameDoneCallback({this, &TestInfoPanel::OnGameStarted});
}

void TestInfoPanel::OnFrame() {
    // Until the game has started and the save is loaded, the text stays as it was.
    if (!m_Started || !SaveData::hasInstance() || !Save().isLoaded()) return;
    const SaveData& save = Save();
    const bool hasMonster = Monster::hasInstance();
    // Between monsters both health figures fall back to a default NumberSet.
    const NumberSet maxHealth = hasMonster ? Monster::Instance().maxHealth : NumberSet();
    const NumberSet health = hasMonster ? Monster::Instance().damageable->currentHealth() : NumberSet();
    infoText->SetText(FormatGameText("Debug_TestInfo", save.currentCityTotalDps().ToString(), maxHealth.ToString(),
                                     health.ToString(), save.accumulCoin().ToString(), save.level(), save.exp()));
}
