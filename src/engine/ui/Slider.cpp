/*
 * Keeps a value within a range and shows it as the fill of the bar and the place of the knob.
 * Pointer input and SetRange both go through SetValue, so clamping, display and the event stay
 * together.
 */
#include "engine/ui/Slider.h"

DEFINE_COMPONENT(Slider)

Slider::Slider() {
    shrinks = false;
}

void Slider::SetValue(float newValue) {
    if (std::isnan(newValue)) newValue = minValue;
    newValue = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    const bool changed = std::exchange(value, newValue) != newValue;
    // Needed even for an unchanged value, since SetRange may have changed its fraction.
    Show();
    if (changed) onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

float Slider::Fraction() const {
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::Show() {
    bar->fill = Fraction();
    if (!knob) return;
    // The knob hangs at this fraction of its parent's width.
    const Vec2 point(Fraction(), 0.5f);
    knob->SetPivot(Vec2(0.5f));
    knob->SetAnchor({point, point});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!knob || !IsInteractable()) return;
    Widget& track = *knob->ParentWidget();
    const Rect rect = track.LocalRect();
    // On a track 200 wide, a finger 50 from the left gives 2.5 in a range of 0 to 10. SetValue
    // clamps places beyond the ends.
    SetValue(Lerp(minValue, maxValue, (track.ScreenToLocal(event.position).x - rect.min.x) / rect.Size().x));
}
