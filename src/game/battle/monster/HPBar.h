#pragma once

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class Slider;
class Text;

/// The enemy's remaining HP: a bar that glides after each hit, and one behind it that lingers to show what was lost.
class HPBar : public Component {
public:
    Ref<Slider> slider;
    Ref<Slider> sliderSub;
    // Roughly how many frames a bar takes to arrive.
    float damping = 10;
    float dampingIncrease = 10;
    float dampingSub = 30;
    /// Seconds that the trailing bar would wait after losing the whole bar at once.
    float subSliderHoldTime = 0.2f;
    Ref<Text> HPPercentText;

    void InitValue(NumberSet maxHP);
    void SetValue(NumberSet HP);

    COMPONENT(HPBar, Component,
              FIELDS(slider, sliderSub, damping, dampingIncrease, dampingSub, subSliderHoldTime, HPPercentText))

protected:
    void OnStarted() override;
    void OnFrame() override;
    /// Sets the text, so that it is shaped once however many hits the frame brought.
    void OnLateFrame() override;

private:
    void OnHealthSet();
    void OnHealthChanged();
    void Glide(Slider& bar, float& velocity, float frames) const;

    float m_TargetValue = 0;
    float m_VelocityMain = 0;
    float m_VelocitySub = 0;
    bool m_Initialized = false;
    bool m_IsTextStale = false;
    NumberSet m_MaxHP = 1;
    float m_SubSliderHoldTime = 0.5f;
};
