#include "game/battle/buildings/FireEvent.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/HapticManager.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TextFormat.h"

DEFINE_COMPONENT(FireEvent)

void FireEvent::OnCreated() {
    Events().onChangeDefeat.Add(this, &FireEvent::OnChangeDefeat);
    Events().onMonsterDieStart.Add(this, &FireEvent::Cancel);
    Input::On().onTouchStart.Add(this, &FireEvent::OnTouchStart);
    Input::On().onTouchUp.Add(this, &FireEvent::OnTouchUp);
}

void FireEvent::OnDestroyed() {
    Input::On().onTouchStart.RemoveAllOf(this);
    Input::On().onTouchUp.RemoveAllOf(this);
    PointerHandler::OnDestroyed();
}

void FireEvent::OnPointerDown(const PointerEvent& /*event*/) {
    Press();
}

void FireEvent::OnPointerUp(const PointerEvent& /*event*/) {
    Lift();
}

void FireEvent::OnTouchStart(const Gesture& gesture) {
    // The player holds the burning building as often as its prompt: that press is the fire's, and taps nothing.
    const SceneObject* building = Object().Parent();
    if (m_Ended || !gesture.picked || !building || !gesture.picked->IsInside(*building)) return;
    m_HoldingFinger = gesture.fingerIndex;
    Input::SwallowPresses();
    Press();
}

void FireEvent::OnTouchUp(const Gesture& gesture) {
    if (gesture.fingerIndex != std::exchange(m_HoldingFinger, std::nullopt)) return;
    Lift();
}

void FireEvent::Press() {
    if (m_Ended) return;
    m_Pressed = true;
    animator->ResetTrigger(MetaData::k_Hash_Idle);
    animator->SetTrigger(MetaData::k_Hash_Active);
}

void FireEvent::Lift() {
    if (m_Ended) return;
    m_Pressed = false;
    animator->ResetTrigger(MetaData::k_Hash_Active);
    animator->SetTrigger(MetaData::k_Hash_Idle);
}

void FireEvent::OnFrame() {
    // A pause freezes every animator on the building, but the fire goes on.
    animator->speed = 1;
    if (m_Ended) return;

    m_CurrentValue += Time::Delta() * (m_Pressed ? pressSpeedUpRate : 1);
    if (m_CurrentValue >= maxTime) return m_Pressed ? OnMax() : Cancel();

    if (m_Pressed) HapticManager::Haptic(&HapticConfig::fireEventPress);
    const float remaining = maxTime - m_CurrentValue;
    msgText->SetText(Format(m_Pressed ? "{0:N2}" : "{0:N0} s", remaining));
    progressImage->fill = remaining / maxTime;
}

void FireEvent::OnMax() {
    // The object lasts until the end of the frame, in which the monster may still die.
    m_Ended = true;
    EndPress();
    HapticManager::Haptic(&HapticConfig::fireEventDone);
    onMax.Raise();
    Object().Destroy();
}

void FireEvent::Cancel() {
    if (std::exchange(m_Ended, true)) return;
    EndPress();
    animator->SetTrigger(MetaData::k_Hash_Deactive);
    onCancel.Raise();
}

void FireEvent::EndPress() {
    // The finger that held the prompt was putting the fire out: lifted, it must not tap what lies under it.
    if (std::exchange(m_Pressed, false)) Input::SwallowPresses();
}

void FireEvent::OnChangeDefeat(bool value) {
    if (!value) return;
    Cancel();
    Object().Destroy();
}
