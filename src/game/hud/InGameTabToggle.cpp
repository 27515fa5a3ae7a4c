/*
 * Redraws the tab on every change of the toggle, but raises selectCallback only when it turns on,
 * so deselecting stays silent.
 */
#include "game/hud/InGameTabToggle.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(InGameTabToggle)

void InGameTabToggle::OnCreated() {
    Get<Toggle>()->onValueChanged.Add(this, &Self::OnChangeValue);
}

void InGameTabToggle::ChangeUI() {
    Get<Image>()->SetSprite(isOn() ? onSprite : offSprite);
    tabText->color = isOn() ? onColor : offColor;
}

void InGameTabToggle::OnChangeValue(bool value) {
    ChangeUI();
    if (value) selectCallback.Raise();
}
