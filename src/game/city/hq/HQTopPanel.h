#pragma once

#include "engine/scene/Component.h"
#include "game/hud/WalletCounters.h"

class Animator;
class Slider;
class Text;

/// The HQ's level, coin and premium counters, which ease as the battle's do; fly effects that land raise them for
/// gains that were made silently.
class HQTopPanel : public Component {
public:
    static constexpr double k_UpdatePeriod = 0.05;
    static constexpr float k_LerpSpeed = 0.8f;

    Ref<Text> levelText;
    Ref<Slider> expSlider;
    Ref<SceneObject> expMaxObject;
    Ref<Animator> coinAnimator;
    Ref<Animator> rodadAnimator;
    Ref<Text> coinTextMesh;
    Ref<Text> rodadText;

    void IncreaseCoin(NumberSet value);
    void DecreaseCoin(NumberSet value);
    void IncreaseRodad(int64_t value);
    void DecreaseRodad(int64_t value);
    void OnCoinAbsorbFinished(NumberSet value);
    void OnRodadAbsorbFinished(int64_t value);
    void ResetDisplayCoinAndRodad();
    void UpdateUI();

    NumberSet targetCoin() const { return m_Counters.targetCoin(); }
    NumberSet displayCoin() const { return m_Counters.displayCoin(); }

    COMPONENT(HQTopPanel, Component,
              FIELDS(levelText, expSlider, expMaxObject, coinAnimator, rodadAnimator, coinTextMesh, rodadText))

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    Routine UpdateCoro();

    int64_t m_Level = 0;
    WalletCounters m_Counters;
};
