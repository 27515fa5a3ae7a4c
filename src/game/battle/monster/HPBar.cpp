/*
 * Turns the HP events into a target between 0 and 1 that both sliders glide towards. A new enemy
 * sets the target to 1 and its HP as the maximum; each hit lowers the target and may make the
 * trailing bar wait. The bars stand still while the monster is paused, but the text is still
 * updated.
 */
#include "game/battle/monster/HPBar.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/monster/Monster.h"
#include "game/core/EventManager.h"
#include "game/core/SmoothDamp.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/text/LocalNumbers.h"

DEFINE_COMPONENT(HPBar)

void HPBar::OnStarted() {
    Events().onMonsterSetHP.Add(this, &HPBar::OnHealthSet);
    Events().onMonsterChangeHP.Add(this, &HPBar::OnHealthChanged);
    m_TargetValue = slider->Value();
}

void HPBar::OnHealthSet() {
    InitValue(Monster::Instance().damageable->currentHealth());
}

void HPBar::OnHealthChanged() {
    SetValue(Monster::Instance().damageable->currentHealth());
}

void HPBar::InitValue(NumberSet maxHP) {
    m_Initialized = true;
    m_TargetValue = 1;
    m_MaxHP = maxHP;
    m_IsTextStale = true;
}

void HPBar::SetValue(NumberSet HP) {
    // Late stages have more HP than a double can hold.
    const double maxHP = m_MaxHP.ToDouble();
    // When the maximum overflows a double, the division is done in NumberSet first and only the
    // small quotient is converted.
    const auto ratio = static_cast<float>(std::isfinite(maxHP) ? HP.ToDouble() / maxHP : (HP / m_MaxHP).ToDouble());
    // Dropping from 0.8 to 0.3 asks for 0.5 * 0.2 = 0.1 seconds. The larger wait wins, so a small
    // hit cannot shorten one still running.
    m_SubSliderHoldTime = std::max(m_SubSliderHoldTime, (m_TargetValue - ratio) * subSliderHoldTime);
    m_TargetValue = ratio;
    m_IsTextStale = true;
}

void HPBar::OnFrame() {
    if (!m_Initialized || TimeManager::Instance().isPausedMonster()) return;
    const bool isFillingForBoss = slider->Value() < m_TargetValue && Monster::Instance().isBoss();
    Glide(*slider, m_VelocityMain, isFillingForBoss ? dampingIncrease : damping);

    m_SubSliderHoldTime -= Time::Delta();
    if (m_SubSliderHoldTime < 0 && sliderSub->Value() != slider->Value()) Glide(*sliderSub, m_VelocitySub, dampingSub);
}

void HPBar::Glide(Slider& bar, float& velocity, float frames) const {
    // The time is given in frames of the current length: 10 frames at 0.02 seconds make 0.2
    // seconds.
    bar.SetValue(SmoothDamp(bar.Value(), m_TargetValue, velocity, frames * Time::Delta(), Time::Delta()));
}

void HPBar::OnLateFrame() {
    if (std::exchange(m_IsTextStale, false)) HPPercentText->SetText(LocalNumbers::Percent(m_TargetValue * 100, 2));
}
