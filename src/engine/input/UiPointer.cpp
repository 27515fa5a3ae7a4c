/*
 * Follows one finger over the UI and turns its press, moves and release into handler calls. Press
 * fixes the receiver; Move keeps the hover up to date and may start a drag; Release ends the
 * press, clicks if nothing prevents it, ends the drag and clears the hover. m_Event carries the
 * state that handlers see, m_IsHolding says whether the pressed object is still owed its
 * OnPointerUp, and m_Dragged is the handler that took the drag.
 */
#include "engine/input/UiPointer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"

namespace {
constexpr float k_DragDistance = 12;

PointerHandler* AsHandler(Component& component) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && handler->IsRunning() && handler->CatchesPointer() ? handler : nullptr;
}

/// The first handler, from the object upwards, that passes the test.
template <class Test>
PointerHandler* FindUpwards(const SceneObject* object, Test test) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (PointerHandler* handler = AsHandler(*component); handler && test(*handler)) return handler;
        }
    }
    return nullptr;
}

// One blocking ancestor is enough, so the check climbs to the root. A Group that is itself
// disabled blocks nothing.
bool IsSwallowed(const SceneObject* object) {
    if (!object) return false;
    const Widget* widget = Widget::Of(*object);
    const Ref<Group> group = object->Get<Group>();
    return object->IsBeingDestroyed() || (widget && widget->swallowsInput) ||
           (group && group->IsEnabled() && !group->interactable) || IsSwallowed(object->Parent());
}
}  // namespace

SceneObject* UiPointer::ReceiverOf(const Widget* widget) {
    if (!widget || IsSwallowed(&widget->Object())) return nullptr;
    const PointerHandler* handler = FindUpwards(&widget->Object(), [](const PointerHandler&) { return true; });
    return handler ? &handler->Object() : nullptr;
}

bool UiPointer::Wheel(const Widget* widget, float notches) {
    // OnWheel serves as the test, so the notches are offered upwards until a handler returns true,
    // and those above it never hear of them.
    return FindUpwards(ReceiverOf(widget), [&](PointerHandler& handler) { return handler.OnWheel(notches); });
}

void UiPointer::Send(const Ref<SceneObject>& object, Call call) const {
    // By index, and asking afresh each time: a handler may add components or hide the object.
    for (size_t index = 0; object && index < object->Components().size(); ++index) {
        if (PointerHandler* handler = AsHandler(*object->Components()[index])) {
            Guarded(handler, [&] { (handler->*call)(m_Event); });
        }
    }
}

void UiPointer::Hover(SceneObject* object) {
    if (m_Event.over.Get() == object) return;
    // The exchange comes first, so m_Event.over already names the new object while the old one
    // gets its exit.
    Send(std::exchange(m_Event.over, object), &PointerHandler::OnPointerExit);
    Send(m_Event.over, &PointerHandler::OnPointerEnter);
}

bool UiPointer::Press(int finger, Vec2 position) {
    const Widget* widget = Canvas::WidgetAt(position);
    m_Event = {.finger = finger, .position = position, .pressPosition = position};
    m_Dragged = nullptr;
    Hover(ReceiverOf(widget));
    m_Event.pressed = m_Event.over;
    m_IsHolding = true;
    Send(m_Event.pressed, &PointerHandler::OnPointerDown);
    // True for any widget, even one whose input is swallowed and that has no receiver, so a
    // blocked control still covers the world behind it.
    return widget != nullptr;
}

void UiPointer::Move(Vec2 position) {
    m_Event.delta = position - std::exchange(m_Event.position, position);
    if (m_Event.delta == Vec2(0)) return;
    // While no handler takes the drag, m_Dragged stays null and each further move beyond the
    // distance asks again.
    if (m_IsHolding && !m_Dragged && glm::distance(position, m_Event.pressPosition) > k_DragDistance) StartDrag();
    if (m_IsHolding) Hover(ReceiverOf(Canvas::WidgetAt(position)));
    if (m_Dragged && m_Dragged->IsRunning()) Guarded(m_Dragged, [&] { m_Dragged->OnDrag(m_Event); });
}

void UiPointer::StartDrag() {
    if (IsSwallowed(m_Event.pressed)) return;
    m_Dragged = FindUpwards(m_Event.pressed, [&](const PointerHandler& handler) { return handler.TakesDrag(m_Event); });
    if (!m_Dragged) return;
    // When an ancestor takes the drag, such as a list around a button, the pressed object gets its
    // up and exit now. Clearing m_IsHolding keeps Release from sending a second up or a click. If
    // the pressed object drags itself, it stays held and gets its up on release.
    if (&m_Dragged->Object() != m_Event.pressed.Get()) {
        m_IsHolding = false;
        Send(m_Event.pressed, &PointerHandler::OnPointerUp);
        Hover(nullptr);
    }
    Guarded(m_Dragged, [&] { m_Dragged->OnDragStart(m_Event); });
}

void UiPointer::Release(bool mayClick) {
    if (std::exchange(m_IsHolding, false)) {
        // Asked again, because the screen may have changed under a finger that kept still.
        Hover(ReceiverOf(Canvas::WidgetAt(m_Event.position)));
        Send(m_Event.pressed, &PointerHandler::OnPointerUp);
        // A click needs the finger to lift over the same receiver it pressed, with no drag begun
        // in between.
        if (mayClick && !m_Dragged && m_Event.over.Get() == m_Event.pressed.Get()) {
            Send(m_Event.pressed, &PointerHandler::OnPointerClick);
        }
    }
    if (m_Dragged && m_Dragged->IsRunning()) Guarded(m_Dragged, [&] { m_Dragged->OnDragEnd(m_Event); });
    m_Dragged = nullptr;
    Hover(nullptr);
}
