#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

/// One report about a finger. Places and distances are in canvas units.
struct Gesture {
    int fingerIndex = 0;
    /// How many fingers are down, this one included.
    int touchCount = 1;
    Vec2 position{0};
    Vec2 startPosition{0};
    /// The movement since the last frame.
    Vec2 delta{0};
    /// For a pinch: how much further apart the fingers are than in the last frame.
    float pinch = 0;
    /// The object whose HitBox the touch began on, unless UI covered it.
    Ref<SceneObject> picked;
    /// Whether the touch began on UI that catches the pointer. Gestures are reported either way.
    bool isOverUi = false;
};

/// Everything that the player does. The window and play scripts feed it at any time; it is acted on at the start of
/// the next frame, in the order it came, first by the UI and then as gestures. Places are in canvas units.
class Input {
public:
    static constexpr int k_MaxFingers = 10;

    static void Press(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Release(int finger, Vec2 position);
    /// Lifts every finger without a click or a tap, as when the window is minimised.
    static void CancelTouches();
    /// The fingers that are down end their presses as if on UI, without a click, a tap or a swipe: what they pressed
    /// was taken away under them, and the battle behind it is not what they meant.
    static void SwallowPresses();
    /// Whether a finger is down on the object or below it, or was lifted from it less than that many real seconds ago.
    static bool IsUsing(const SceneObject& object, double seconds);
    /// Scrolls the list under the pointer, or else pinches. Positive notches are away from the player.
    static void Wheel(Vec2 position, float notches);
    static void Back();
    /// The key chord that only a developer presses on purpose (Ctrl+Shift+D on a desktop).
    static void DeveloperChord();

    struct Events {
        Event<Gesture> onTouchStart;
        /// Every frame in which a finger is down, its first included.
        Event<Gesture> onTouchDown;
        Event<Gesture> onTouchUp;
        /// A finger was lifted where it came down.
        Event<Gesture> onTap;
        /// Every frame in which a lone finger moves, once it has left its starting place.
        Event<Gesture> onSwipe;
        Event<Gesture> onPinch;
        Event<> onBack;
        Event<> onDeveloperChord;
    };
    /// `Input::On().onTap.Add(this, &Survivor::OnTap)`.
    static Events& On();

    static int TouchCount();
    /// While off, no gesture counts as being over UI.
    static void SetDetectsUi(bool detects);
    /// While off, no gesture picks a world object.
    static void SetPicksWorld(bool picks);

    /// What a tap at a point would reach.
    struct Target {
        /// The topmost widget that catches the pointer.
        Ref<SceneObject> widget;
        /// The object that would get the click: that widget or an ancestor. Absent when the click would be swallowed.
        Ref<SceneObject> receiver;
        Ref<SceneObject> worldObject;
    };
    static Target TargetAt(Vec2 position);
};
