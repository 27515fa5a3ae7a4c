#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

class Text;

/// A tab of the battle screen: it changes its face and its label's colour with its state, and reports being selected.
class InGameTabToggle : public Component {
public:
    SpritePtr onSprite;
    SpritePtr offSprite;
    Color onColor;
    Color offColor;
    Ref<Text> tabText;
    Event<> selectCallback;

    bool isOn() const { return Get<Toggle>()->IsOn(); }
    void SetIsOn(bool value) { Get<Toggle>()->SetOn(value); }
    void ChangeUI();

    COMPONENT(InGameTabToggle, Component, FIELDS(onSprite, offSprite, onColor, offColor, tabText, selectCallback),
              NEEDS(Image, Toggle))

protected:
    void OnCreated() override;
    void OnEnabled() override { ChangeUI(); }

private:
    void OnChangeValue(bool value);
};
