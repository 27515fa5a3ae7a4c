/*
 * Copies each change of the toggle into the animator's "isOn" flag.
 */
#include "game/ui/controls/BottomButton.h"

#include "engine/animation/Animator.h"

DEFINE_COMPONENT(BottomButton)

void BottomButton::OnStarted() {
    Get<Toggle>()->onValueChanged.Add(this, [this](bool isOn) { Get<Animator>()->SetBool(k_isOn, isOn); });
}
