/*
 * Flips its own value at each click and shows it as text and colour.
 */
#include "game/ui/controls/ToggleButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(ToggleButton)

void ToggleButton::OnCreated() {
    Get<Button>()->onClick.Add(this, [this] {
        // Comes before the event, so listeners already read the new value from `isOn`.
        SetIsOn(!m_IsOn);
        onClick.Raise(m_IsOn);
    });
}

void ToggleButton::SetIsOn(bool on) {
    m_IsOn = on;
    bodyText->SetText(on ? "ON" : "OFF");
    bodyText->color = image->color = on ? onColor : offColor;
}
