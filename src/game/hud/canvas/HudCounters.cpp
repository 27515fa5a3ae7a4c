/*
 * Keeps the coin, rodad, damage and level displays in step with the save. InitCounters sets them
 * once and starts a routine that calls UpdateText at a fixed period; that eases the wallet amounts
 * and refreshes the damage and the mailbox button. Coin and rodad events move just the targets in
 * m_Counters. Level and experience are written on demand and can be held back.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/core/MetaData.h"
#include "game/hud/LevelUI.h"
#include "game/hud/MainCanvasManager.h"
#include "game/state/SaveData.h"

// Snap comes before the routine starts, so the counters open on the wallet's amounts and do not
// roll up from their initial values.
void MainCanvasManager::InitCounters() {
    m_Counters.Snap(*coinCounterText, *rodadText);
    m_TotalDps = Save().currentCityTotalDps();
    dpsText->SetText(m_TotalDps.ToString());
    UpdateLevelText();
    StartRoutine(UpdateTextCoro());
}

Routine MainCanvasManager::UpdateTextCoro() {
    while (true) {
        UpdateText();
        co_await RealSeconds(k_UpdateTextPeriod);
    }
}

void MainCanvasManager::UpdateText() {
    if (!Save().isLoaded()) return;
    m_Counters.Ease(k_LerpSpeed, *coinCounterText, *rodadText);
    // The last written total is kept so that the text is rebuilt just when the damage has changed.
    if (const NumberSet dps = Save().currentCityTotalDps(); dps != m_TotalDps) {
        m_TotalDps = dps;
        dpsText->SetText(dps.ToString());
    }
    UpdateMailBox(Save().MailCnt() > 0);
}

void MainCanvasManager::IncreaseCoin(NumberSet value) {
    m_Counters.IncreaseCoin(value);
}

void MainCanvasManager::DecreaseCoin(NumberSet value) {
    m_Counters.DecreaseCoin(value);
}

void MainCanvasManager::IncreaseRodad(int64_t value) {
    m_Counters.IncreaseRodad(value);
}

void MainCanvasManager::DecreaseRodad(int64_t value) {
    m_Counters.DecreaseRodad(value);
}

void MainCanvasManager::OnCoinAbsorbFinished(NumberSet value) {
    IncreaseCoin(value);
    coinAnimator->SetTrigger(MetaData::k_Hash_Active);
    coinParticle->Clear();
    coinParticle->Play();
}

void MainCanvasManager::OnRodadAbsorbFinished(int64_t value) {
    IncreaseRodad(value);
    rodadAnimator->SetTrigger(MetaData::k_Hash_Active);
}

void MainCanvasManager::ResetDisplayCoinAndRodad() {
    m_Counters.Reset();
}

// While held, level and experience changes leave the display alone. Letting go redraws both from
// the save, so whatever changed meanwhile shows up in one step; the flag must be cleared before
// those calls, or they would return at once.
void MainCanvasManager::HoldLevel(bool held) {
    m_IsLevelHeld = held;
    if (held) return;
    UpdateLevelText();
    OnChangeExp();
}

void MainCanvasManager::UpdateLevelText() {
    if (m_IsLevelHeld) return;
    levelText->SetText(std::to_string(Save().level()));
}

void MainCanvasManager::OnChangeExp() {
    if (m_IsLevelHeld) return;
    const bool isMax = Save().level() >= Save().maxLevel();
    expMaxObject->SetActive(isMax);
    // At the top level the bar is simply full, and no progress to a next level is asked for.
    expSlider->SetValue(isMax ? 1 : LevelUI::Progress(Save().level(), Save().exp()));
}

void MainCanvasManager::OnChangeLevelReward() {
    const bool isWaiting = !Save().GetLevelRewards().empty();
    levelButtonNewMark->SetActive(isWaiting);
    HQManager::Instance().hqLevelNewMark->SetActive(isWaiting);
}
