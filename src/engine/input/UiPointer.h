#pragma once

#include "engine/ui/PointerHandler.h"

/// Turns what one finger does into calls on the pointer handlers of the UI.
class UiPointer {
public:
    /// True when the finger came down on UI.
    bool Press(int finger, Vec2 position);
    void Move(Vec2 position);
    void Release(bool mayClick);

    /// The object whose handlers answer for a widget, or null when there is none or input is switched off there.
    static SceneObject* ReceiverOf(const Widget* widget);
    /// True when a handler took the turn.
    static bool Wheel(const Widget* widget, float notches);

private:
    using Call = void (PointerHandler::*)(const PointerEvent&);

    void Send(const Ref<SceneObject>& object, Call call) const;
    void Hover(SceneObject* object);
    void StartDrag();

    PointerEvent m_Event;
    Ref<PointerHandler> m_Dragged;
    bool m_IsHolding = false;
};
