#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

/// Shows a value as the fill of an image. With a knob the player can drag it; without, it is a progress bar.
class Slider : public Control {
public:
    Ref<Image> bar;
    Ref<Widget> knob;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    Slider();

    float Value() const { return value; }
    /// Clamps to the range, and raises `onValueChanged` when the value changes.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    /// The value's place in the range, from 0 to 1.
    float Fraction() const;

    bool CatchesPointer() const override { return static_cast<bool>(knob); }
    bool TakesDrag(const PointerEvent& /*event*/) const override { return knob && IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    COMPONENT(Slider, Control, FIELDS(bar, value, minValue, maxValue, wholeNumbers, onValueChanged), OPTIONAL(knob),
              ACTIONS(SetValue))

protected:
    void OnCreated() override { Show(); }

private:
    void Show();

    float value = 0, minValue = 0, maxValue = 1;
};
