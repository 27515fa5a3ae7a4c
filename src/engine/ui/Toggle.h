#pragma once

#include "engine/ui/Control.h"

class ToggleGroup;

/// A control that a click turns on and off. Below a ToggleGroup, turning it on turns the others off first.
class Toggle : public Control {
public:
    Event<bool> onValueChanged;
    /// The face while it is on.
    SpritePtr checkedSprite;
    /// Objects that are shown only while it is on, or only while it is off: a tick, or the page of a tab.
    std::vector<Ref<SceneObject>> whileOn, whileOff;
    /// The nearest one above, unless it is set.
    Ref<ToggleGroup> toggleGroup;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when the value changes.
    void SetOn(bool on) { Change(on, true); }
    void SetOnSilently(bool on) { Change(on, false); }

    void PrepareFace(DrawList& list, WidgetPaint& paint) const override;
    void OnPointerClick(const PointerEvent& event) override;

    COMPONENT(Toggle, Control, FIELDS(isOn, onValueChanged, checkedSprite), OPTIONAL(whileOn, whileOff, toggleGroup),
              ACTIONS(SetOn))

protected:
    void OnCreated() override;

private:
    friend class ToggleGroup;

    void Change(bool on, bool notify);
    void Apply(bool on, bool notify);
    void ShowDependents() const;
    void JoinGroup();

    bool isOn = false;
};
