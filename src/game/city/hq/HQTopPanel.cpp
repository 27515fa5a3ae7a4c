#include "game/city/hq/HQTopPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/hud/CounterText.h"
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
    m_DisplayCoin = m_TargetCoin = Save().coin();
    m_DisplayRodad = m_TargetRodad = NumberSet(Save().rodad());
    coinTextMesh->SetText(m_DisplayCoin.ToString());
    rodadText->SetText(m_DisplayRodad.ToString());
    StartRoutine(UpdateCoro());
}

Routine HQTopPanel::UpdateCoro() {
    while (true) {
        UpdateUI();
        co_await Seconds(k_UpdatePeriod);
    }
}

void HQTopPanel::IncreaseCoin(NumberSet value) {
    m_TargetCoin = m_TargetCoin + value;
    if (m_TargetCoin > Save().coin()) m_TargetCoin = Save().coin();
}

void HQTopPanel::DecreaseCoin(NumberSet value) {
    m_TargetCoin = m_TargetCoin - value;
    if (m_TargetCoin < Save().coin()) m_TargetCoin = Save().coin();
}

void HQTopPanel::IncreaseRodad(int64_t value) {
    m_TargetRodad = m_TargetRodad + NumberSet(value);
    if (m_TargetRodad > NumberSet(Save().rodad())) m_TargetRodad = NumberSet(Save().rodad());
}

void HQTopPanel::DecreaseRodad(int64_t value) {
    m_TargetRodad = m_TargetRodad - NumberSet(value);
    if (m_TargetRodad < NumberSet(Save().rodad())) m_TargetRodad = NumberSet(Save().rodad());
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
    m_TargetCoin = Save().coin();
    m_TargetRodad = NumberSet(Save().rodad());
}

void HQTopPanel::UpdateUI() {
    if (!Save().isLoaded()) return;
    const int64_t level = Save().level();
    if (level != m_Level) {
        m_Level = level;
        levelText->SetText(std::to_string(level));
    }
    const bool isMax = level >= Save().maxLevel();
    expMaxObject->SetActive(isMax);
    expSlider->SetValue(isMax ? 1 : LevelUI::Progress(level, Save().exp()));
    EaseCounterText(m_DisplayCoin, m_TargetCoin, k_LerpSpeed, *coinTextMesh);
    EaseCounterText(m_DisplayRodad, m_TargetRodad, k_LerpSpeed, *rodadText);
}
