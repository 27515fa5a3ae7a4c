/*
 * Keeps the panel's shown level, experience and two currencies moving towards their current
 * values. Wallet events, subscribed in OnStarted, and landing fly effects both adjust the shared
 * m_Counters rather than the texts. A routine started on enable calls UpdateUI every 0.05 seconds,
 * which eases the texts towards those counters.
 */
#include "game/city/hq/HQTopPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/hud/LevelUI.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(HQTopPanel)

void HQTopPanel::OnStarted() {
    Events().onIncreaseCoin.Add(this, &HQTopPanel::IncreaseCoin);
    Events().onDecreaseCoin.Add(this, &HQTopPanel::DecreaseCoin);
    Events().onIncreaseRodad.Add(this, &HQTopPanel::IncreaseRodad);
    Events().onDecreaseRodad.Add(this, &HQTopPanel::DecreaseRodad);
}

void HQTopPanel::OnEnabled() {
    if (!Save().isLoaded()) return;
    // Snap runs before the routine starts, so easing begins from the snapped counters.
    m_Counters.Snap(*coinTextMesh, *rodadText);
    StartRoutine(UpdateCoro());
}

Routine HQTopPanel::UpdateCoro() {
    while (true) {
        UpdateUI();
        co_await Seconds(k_UpdatePeriod);
    }
}

void HQTopPanel::IncreaseCoin(NumberSet value) {
    m_Counters.IncreaseCoin(value);
}

void HQTopPanel::DecreaseCoin(NumberSet value) {
    m_Counters.DecreaseCoin(value);
}

void HQTopPanel::IncreaseRodad(int64_t value) {
    m_Counters.IncreaseRodad(value);
}

void HQTopPanel::DecreaseRodad(int64_t value) {
    m_Counters.DecreaseRodad(value);
}

void HQTopPanel::OnCoinAbsorbFinished(NumberSet value) {
    IncreaseCoin(value);
    coinAnimator->SetTrigger(MetaData::k_Hash_Active);
}

void HQTopPanel::OnRodadAbsorbFinished(int64_t value) {
    IncreaseRodad(value);
    rodadAnimator->SetTrigger(MetaData::k_Hash_Active);
}

void HQTopPanel::ResetDisplayCoinAndRodad() {
    m_Counters.Reset();
}

void HQTopPanel::UpdateUI() {
    if (!Save().isLoaded()) return;
    const int64_t level = Save().level();
    // m_Level starts at 0, so the first other level is written, and later passes skip the text
    // until the level changes.
    if (level != m_Level) {
        m_Level = level;
        levelText->SetText(std::to_string(level));
    }
    const bool isMax = level >= Save().maxLevel();
    expMaxObject->SetActive(isMax);
    // At the top level the bar is pinned full and LevelUI::Progress is not asked.
    expSlider->SetValue(isMax ? 1 : LevelUI::Progress(level, Save().exp()));
    m_Counters.Ease(k_LerpSpeed, *coinTextMesh, *rodadText);
}
