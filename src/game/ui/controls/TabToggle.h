#pragma once

#include "engine/ui/Toggle.h"

class Animator;
class Image;
class Text;

/// A tab that colours itself by its toggle, and that the back key closes.
class TabToggle : public Component {
public:
    Ref<Text> nameText;
    Ref<Image> image;
    Ref<Image> iconImage;
    Color onColor, offColor, deactiveColor;
    SpritePtr onSprite, offSprite;
    Event<> onOn, onOff;

    void SetToggleOff() { Get<Toggle>()->SetOn(false); }
    /// Takes the look of a locked tab.
    void OnDeactive() { Tint(deactiveColor); }

    COMPONENT(TabToggle, Component, FIELDS(image, onColor, offColor, deactiveColor, onSprite, offSprite, onOn, onOff),
              OPTIONAL(nameText, iconImage), ACTIONS(SetToggleOff, OnDeactive), NEEDS(Toggle))

protected:
    void OnCreated() override;
    void OnEnabled() override { ShowState(Get<Toggle>()->IsOn()); }
    void OnDisabled() override;

private:
    void OnChangeValue(bool isOn);
    void ShowState(bool isOn);
    void Tint(Color color);

    Ref<Animator> m_Animator;
    bool m_PrevIsOn = false;
};
