#pragma once

#include "engine/ui/Widget.h"

/// What a finger is doing on the UI. Places are on the screen, in canvas units.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement since the last event.
    Vec2 delta{0};
    /// The object with a handler that is under the finger now, and the one on which the press began.
    Ref<SceneObject> over;
    Ref<SceneObject> pressed;
};

/// The base of components that answer the pointer. While one is enabled its widget catches the pointer, and it also
/// gets what lands on descendants that have no handler of their own.
///
/// A handler may hide, destroy or reparent anything, its own object included. Every down is followed by an up, unless
/// the handler was disabled in between.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Goes to where the press began, also when an ancestor takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, if the finger is still on the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// While a finger is down.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

    /// Asked from the pressed object upwards when the finger starts to move; the first to agree gets the drag.
    virtual bool TakesDrag(const PointerEvent& /*event*/) const { return false; }
    virtual void OnDragStart(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    /// False passes the turn of the wheel on upwards.
    virtual bool OnWheel(float /*notches*/) { return false; }
    virtual bool CatchesPointer() const { return true; }

    Widget& GetWidget() const { return *Widget::Of(Object()); }

    COMPONENT(PointerHandler, Component, NEEDS(Widget))
};
