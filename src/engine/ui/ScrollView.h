#pragma once

#include "engine/ui/PointerHandler.h"

/// A window onto a larger widget, which the player drags, flings or wheels along one axis. It runs on unscaled time.
class ScrollView : public PointerHandler {
public:
    bool horizontal = false;
    /// The first child, unless it is set. Without an anchor of its own it hangs from the top, or from the left.
    Ref<Widget> content;
    /// Shows which part is in view.
    Ref<Widget> thumb;
    Event<> onDragStart, onDrag, onDragEnd;

    /// From 0 at the start (the top, or the left) to 1 at the end.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);
    void ScrollToStart() { SetNormalizedPosition(0); }
    /// Scrolls just far enough to show a widget of the content.
    void Reveal(Widget& widget);

    /// Of the content, in units a second: negative while it moves left or down.
    float Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = 0; }
    bool IsDragging() const { return m_IsDragging; }

    bool TakesDrag(const PointerEvent& event) const override;
    void OnPointerDown(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    COMPONENT(ScrollView, PointerHandler, FIELDS(horizontal, onDragStart, onDrag, onDragEnd), OPTIONAL(content, thumb),
              ACTIONS(ScrollToStart))

protected:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    /// Which way the content moves as the view goes towards the end.
    float Direction() const { return horizontal ? -1.0f : 1.0f; }
    Widget& Content();
    float Range();
    /// The content's offset while the view is at the start.
    float StartOffset();
    float Travel();
    void SetTravel(float travel);
    void Coast(float seconds);
    void PlaceThumb();

    float m_Velocity = 0;
    float m_DragTravel = 0;
    float m_LastTravel = 0;
    bool m_IsDragging = false;
};
