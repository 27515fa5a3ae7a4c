#include "engine/input/Input.h"

#include <array>

#include "engine/input/HitBox.h"
#include "engine/input/UiPointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace {
/// A finger that goes further than this is swiping, not tapping.
constexpr float k_SwipeDistance = 16;
constexpr float k_PinchPerNotch = 30;
/// A wheel has no fingers to lift, so its pinch ends after this pause.
constexpr double k_WheelPinchSeconds = 0.3;
/// A finger that comes down again this soon after it first came down, and this near where it lifted, is the second tap
/// of a double tap. Counted from the first press, so that the time the first tap was held does not lengthen it: a
/// player who sees a new button and taps it at once is slower than this.
constexpr double k_RepeatSeconds = 0.3;
constexpr float k_RepeatDistance = 48;

struct Signal {
    enum class Kind { Press, Move, Release, Cancel, Wheel, Back, DeveloperChord };

    Kind kind;
    int finger = 0;
    Vec2 position{0};
    float notches = 0;
};

struct Finger {
    bool isDown = false;
    bool hasLeftStart = false;
    bool isSwallowed = false;
    bool isReported = false;
    /// The second tap of a double tap, swallowed.
    bool isHastyRepeat = false;
    double pressTime = 0;
    Vec2 reportedPosition{0};
    Gesture gesture;
    UiPointer pointer;
    /// The widget that the press began on, if any.
    Ref<SceneObject> pressedWidget;
};

/// Acts on the queued input once a frame.
class Recognizer {
public:
    std::vector<Signal> queue;
    Input::Events events;
    bool detectsUi = true;
    bool picksWorld = true;

    int TouchCount() const { return static_cast<int>(std::ranges::count_if(m_Fingers, &Finger::isDown)); }

    void SwallowPresses() {
        for (Finger& finger : m_Fingers) {
            if (!finger.isDown) continue;
            finger.isSwallowed = true;
            finger.gesture.isOverUi = true;
            finger.gesture.picked = nullptr;
        }
    }

    bool IsUsing(const SceneObject& object, double seconds) const {
        const auto isBelow = [&](const Ref<SceneObject>& widget) { return widget && widget->IsInside(object); };
        const bool isHeld = std::ranges::any_of(
            m_Fingers, [&](const Finger& finger) { return finger.isDown && isBelow(finger.pressedWidget); });
        return isHeld || (isBelow(m_LastLifted) && Time::UnscaledNow() - m_LastLiftTime < seconds);
    }

    /// Whether a press there now would be the second tap of a double tap, on a control that came on screen since the
    /// first: the screen that the first tap opened put it under the finger, and the player never saw it.
    bool IsHastyRepeat(const SceneObject* receiver, Vec2 position) const {
        const Control* control = receiver ? receiver->GetPointer<Control>() : nullptr;
        const double now = Time::UnscaledNow();
        return control && receiver != m_FirstTapReceiver.Get() && now - m_FirstTapTime < k_RepeatSeconds &&
               glm::distance(position, m_FirstTapPosition) <= k_RepeatDistance && control->shownAt() >= m_FirstTapTime;
    }

    SceneObject* PickAt(Vec2 position) const {
        const HitBox* box = picksWorld ? HitBox::Pick(Camera::CurrentToScreen().Inverse().Point(position)) : nullptr;
        return box ? &box->Object() : nullptr;
    }

    void Step() {
        for (Finger& finger : m_Fingers) finger.isReported = false;
        std::swap(queue, m_Acting);
        for (const Signal& signal : m_Acting) Act(signal);
        m_Acting.clear();

        ReportPinch();
        for (Finger& finger : m_Fingers) {
            if (finger.isDown && !finger.isReported) ReportHeld(finger);
        }
        if (m_WheelPinch && Time::UnscaledNow() > m_WheelPinchEnd) {
            events.onTouchUp.Raise(*std::exchange(m_WheelPinch, std::nullopt));
        }
    }

private:
    void Act(const Signal& signal) {
        if (signal.finger < 0 || signal.finger >= Input::k_MaxFingers) return;
        Finger& finger = m_Fingers[static_cast<size_t>(signal.finger)];
        switch (signal.kind) {
            case Signal::Kind::Press: return Press(finger, signal);
            case Signal::Kind::Move: return Move(finger, signal.position);
            case Signal::Kind::Release: Move(finger, signal.position); return Release(finger, true);
            case Signal::Kind::Wheel: return Wheel(signal);
            case Signal::Kind::Back: return events.onBack.Raise();
            case Signal::Kind::DeveloperChord: return events.onDeveloperChord.Raise();
            case Signal::Kind::Cancel:
                for (Finger& each : m_Fingers) Release(each, false);
        }
    }

    void Press(Finger& finger, const Signal& signal) {
        Release(finger, false);
        finger.isDown = true;
        finger.hasLeftStart = false;
        finger.isSwallowed = false;
        finger.pressTime = Time::UnscaledNow();
        finger.reportedPosition = signal.position;
        const Widget* widget = Canvas::WidgetAt(signal.position);
        finger.pressedWidget = widget ? &widget->Object() : nullptr;

        if (IsHastyRepeat(UiPointer::ReceiverOf(widget), signal.position)) return SwallowPress(finger, signal);
        const bool isOverUi = finger.pointer.Press(signal.finger, signal.position);
        finger.gesture = {.fingerIndex = signal.finger,
                          .touchCount = TouchCount(),
                          .position = signal.position,
                          .startPosition = signal.position,
                          .picked = isOverUi ? nullptr : PickAt(signal.position),
                          .isOverUi = isOverUi && detectsUi};
        m_PinchSpan.reset();
        events.onTouchStart.Raise(finger.gesture);
        ReportHeld(finger);
    }

    /// The press reaches neither the UI nor the world behind it; the finger is followed as usual until it lifts.
    void SwallowPress(Finger& finger, const Signal& signal) {
        finger.isSwallowed = true;
        finger.isHastyRepeat = true;
        finger.gesture = {.fingerIndex = signal.finger,
                          .touchCount = TouchCount(),
                          .position = signal.position,
                          .startPosition = signal.position,
                          .isOverUi = detectsUi};
        m_PinchSpan.reset();
        events.onTouchStart.Raise(finger.gesture);
        ReportHeld(finger);
    }

    static void Move(Finger& finger, Vec2 position) {
        if (!finger.isDown) return;
        finger.gesture.position = position;
        if (glm::distance(position, finger.gesture.startPosition) > k_SwipeDistance) finger.hasLeftStart = true;
        finger.pointer.Move(position);
    }

    void Release(Finger& finger, bool counts) {
        if (!finger.isDown) return;
        if (finger.gesture.position != finger.reportedPosition) ReportHeld(finger);
        finger.gesture.touchCount = TouchCount();
        finger.isDown = false;
        m_PinchSpan.reset();
        m_LastLifted = std::exchange(finger.pressedWidget, nullptr);
        m_LastLiftTime = Time::UnscaledNow();
        // A double tap's swallowed second tap leaves the first as the one to measure a third from.
        if (!std::exchange(finger.isHastyRepeat, false)) {
            m_FirstTapTime = finger.pressTime;
            m_FirstTapPosition = finger.gesture.position;
            m_FirstTapReceiver = UiPointer::ReceiverOf(Canvas::WidgetAt(m_FirstTapPosition));
        }

        finger.pointer.Release(counts && !finger.isSwallowed);
        events.onTouchUp.Raise(finger.gesture);
        if (!counts || finger.hasLeftStart || finger.isSwallowed) return;
        events.onTap.Raise(finger.gesture);
        const Ref<HitBox> box = finger.gesture.picked ? finger.gesture.picked->Get<HitBox>() : nullptr;
        if (box && box->IsRunning()) box->onTap.Raise();
    }

    void ReportHeld(Finger& finger) {
        Gesture& gesture = finger.gesture;
        gesture.touchCount = TouchCount();
        gesture.delta = gesture.position - std::exchange(finger.reportedPosition, gesture.position);
        finger.isReported = true;
        events.onTouchDown.Raise(gesture);
        if (finger.hasLeftStart && !finger.isSwallowed && gesture.touchCount == 1 && gesture.delta != Vec2(0)) {
            events.onSwipe.Raise(gesture);
        }
    }

    void ReportPinch() {
        const auto first = std::ranges::find_if(m_Fingers, &Finger::isDown);
        if (first == m_Fingers.end()) return;
        const auto second = std::ranges::find_if(first + 1, m_Fingers.end(), &Finger::isDown);
        if (second == m_Fingers.end()) return;

        const float span = glm::distance(first->gesture.position, second->gesture.position);
        Gesture gesture = first->gesture;
        gesture.touchCount = TouchCount();
        gesture.position = (first->gesture.position + second->gesture.position) * 0.5f;
        gesture.pinch = span - std::exchange(m_PinchSpan, span).value_or(span);
        if (gesture.pinch != 0) events.onPinch.Raise(gesture);
    }

    void Wheel(const Signal& signal) {
        const Widget* widget = Canvas::WidgetAt(signal.position);
        if (UiPointer::Wheel(widget, signal.notches) || (widget && detectsUi)) return;
        Gesture gesture{.touchCount = 2, .position = signal.position, .startPosition = signal.position};
        m_WheelPinch = gesture;
        m_WheelPinchEnd = Time::UnscaledNow() + k_WheelPinchSeconds;
        gesture.pinch = signal.notches * k_PinchPerNotch;
        events.onPinch.Raise(gesture);
    }

    std::array<Finger, Input::k_MaxFingers> m_Fingers;
    std::vector<Signal> m_Acting;
    std::optional<float> m_PinchSpan;
    std::optional<Gesture> m_WheelPinch;
    double m_WheelPinchEnd = 0;
    Ref<SceneObject> m_LastLifted;
    double m_LastLiftTime = 0;
    /// When a finger last pressed for a tap of its own, and where it lifted and what it would have clicked there.
    double m_FirstTapTime = -1;
    Vec2 m_FirstTapPosition{0};
    Ref<SceneObject> m_FirstTapReceiver;
};

Recognizer g_Recognizer;

const FrameStep k_InputStep(FramePhase::Input, [] { g_Recognizer.Step(); });
const FrameStep k_ResetStep(FramePhase::Reset, [] { g_Recognizer = {}; });
}  // namespace

void Input::Press(int finger, Vec2 position) {
    g_Recognizer.queue.push_back({Signal::Kind::Press, finger, position});
}

void Input::Move(int finger, Vec2 position) {
    g_Recognizer.queue.push_back({Signal::Kind::Move, finger, position});
}

void Input::Release(int finger, Vec2 position) {
    g_Recognizer.queue.push_back({Signal::Kind::Release, finger, position});
}

void Input::CancelTouches() {
    g_Recognizer.queue.push_back({Signal::Kind::Cancel});
}

void Input::SwallowPresses() {
    g_Recognizer.SwallowPresses();
}

bool Input::IsUsing(const SceneObject& object, double seconds) {
    return g_Recognizer.IsUsing(object, seconds);
}

void Input::Wheel(Vec2 position, float notches) {
    g_Recognizer.queue.push_back({Signal::Kind::Wheel, 0, position, notches});
}

void Input::Back() {
    g_Recognizer.queue.push_back({Signal::Kind::Back});
}

void Input::DeveloperChord() {
    g_Recognizer.queue.push_back({Signal::Kind::DeveloperChord});
}

Input::Events& Input::On() {
    return g_Recognizer.events;
}

int Input::TouchCount() {
    return g_Recognizer.TouchCount();
}

void Input::SetDetectsUi(bool detects) {
    g_Recognizer.detectsUi = detects;
}

void Input::SetPicksWorld(bool picks) {
    g_Recognizer.picksWorld = picks;
}

Input::Target Input::TargetAt(Vec2 position) {
    const Widget* widget = Canvas::WidgetAt(position);
    if (!widget) return {.worldObject = g_Recognizer.PickAt(position)};
    SceneObject* receiver = UiPointer::ReceiverOf(widget);
    return {.widget = widget->Object(),
            .receiver = g_Recognizer.IsHastyRepeat(receiver, position) ? nullptr : receiver};
}
