#pragma once

#include <functional>

#include "engine/core/Math.h"

class Playthrough;
class SceneObject;

/// Touches the screen through the real input path, and lets the game run meanwhile. Places are in canvas units.
class Finger {
public:
    explicit Finger(Playthrough& play) : m_Play(play) {}

    void Tap(Vec2 point) { Hold(point, 0); }
    /// Several fingers are held side by side around the point.
    void Hold(Vec2 point, double seconds, int fingers = 1);
    /// False, with no time spent, when the object is absent, hidden, covered or disabled.
    bool TryTap(const SceneObject* object, double holdSeconds = 0);

    /// A quick stroke that lifts while it moves.
    void Swipe(Vec2 from, Vec2 to, double seconds = k_SwipeSeconds) { Stroke(from, to, seconds, 0); }
    /// A slow stroke that rests before it lifts, so that it flings nothing; or that stays down, to be lifted later.
    void Drag(Vec2 from, Vec2 to, double seconds = k_DragSeconds, bool lifts = true) {
        Stroke(from, to, seconds, k_RestSeconds, lifts);
    }
    void Lift(Vec2 point);
    /// Two fingers move apart by `spread`, or together if it is negative.
    void Pinch(Vec2 middle, float spread);

    static constexpr double k_SwipeSeconds = 0.15;
    static constexpr double k_DragSeconds = 0.5;

private:
    static constexpr double k_RestSeconds = 0.2;

    void Stroke(Vec2 from, Vec2 to, double seconds, double restSeconds, bool lifts = true);
    /// Calls `move` before each frame, with the share of the time that will then have passed.
    void Glide(double seconds, const std::function<void(float)>& move);

    Playthrough& m_Play;
};
