#pragma once

#include "engine/ui/Button.h"

class Image;
class Text;

/// A button that acts as an ON/OFF switch.
class ToggleButton : public Component {
public:
    Ref<Text> bodyText;
    Ref<Image> image;
    Color onColor, offColor;
    /// Raised with the new value when the player flips it.
    Event<bool> onClick;

    bool isOn() const { return m_IsOn; }
    /// Raises nothing.
    void SetIsOn(bool on);

    COMPONENT(ToggleButton, Component, FIELDS(bodyText, image, onColor, offColor), NEEDS(Button))

protected:
    void OnCreated() override;
    void OnEnabled() override { SetIsOn(m_IsOn); }

private:
    bool m_IsOn = false;
};
