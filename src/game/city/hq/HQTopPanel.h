#pragma once

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class Animator;
class Slider;
class Text;

/// The HQ's level, coin and premium counters. The counters ease to a target that the wallet's events move and that
/// never passes the wallet; fly effects that land raise it for gains that were made silently.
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

    NumberSet targetCoin() const { return m_TargetCoin; }
    NumberSet displayCoin() const { return m_DisplayCoin; }

    COMPONENT(HQTopPanel, Component,
              FIELDS(levelText, expSlider, expMaxObject, coinAnimator, rodadAnimator, coinTextMesh, rodadText))

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    Routine UpdateCoro();

    int64_t m_Level = 0;
    NumberSet m_DisplayCoin, m_TargetCoin;
    NumberSet m_DisplayRodad, m_TargetRodad;
};
