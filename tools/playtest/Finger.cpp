/*
 * Turns gestures into presses, moves and releases on Input, and runs frames through Playthrough in
 * between so that the game can react to each step. Strokes and pinches share Glide, which spreads
 * a movement over whole frames. A stroke that does not lift leaves finger 0 down until Lift is
 * called.
 */
#include "tools/playtest/Finger.h"

#include "engine/input/Input.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Playthrough.h"

namespace {
constexpr float k_PinchGap = 300;
constexpr float k_FingerGap = 90;
}  // namespace

void Finger::Hold(Vec2 point, double seconds, int fingers) {
    // Side by side, a finger's breadth apart, around the point.
    const auto place = [&](int finger) {
        // Centres the row on the point: two fingers stand at -45 and +45, a single one at 0.
        return point + Vec2(k_FingerGap * (static_cast<float>(finger) - static_cast<float>(fingers - 1) / 2), 0);
    };
    for (int finger = 0; finger < fingers; ++finger) Input::Press(finger, place(finger));
    // Lasts at least a frame, so that even a tap of 0 seconds is down while the game runs.
    m_Play.RunSeconds(std::max(seconds, Playthrough::k_FrameSeconds));
    for (int finger = 0; finger < fingers; ++finger) Input::Release(finger, place(finger));
    m_Play.RunFrames();
}

bool Finger::TryTap(const SceneObject* object, double holdSeconds) {
    if (!object || !object->IsActiveInHierarchy()) return false;
    const std::optional<Vec2> point = Objects::ReachOf(*object).point;
    if (point) Hold(*point, holdSeconds);
    return point.has_value();
}

void Finger::Stroke(Vec2 from, Vec2 to, double seconds, double restSeconds, bool lifts) {
    Input::Press(0, from);
    m_Play.RunFrames();
    Glide(seconds, [&](float share) { Input::Move(0, Lerp(from, to, share)); });
    m_Play.RunSeconds(restSeconds);
    if (lifts) Lift(to);
}

void Finger::Lift(Vec2 point) {
    Input::Release(0, point);
    m_Play.RunFrames();
}

void Finger::Pinch(Vec2 middle, float spread) {
    const auto bothFingers = [&](void (*act)(int, Vec2), float share) {
        // Each finger goes half the way: with a spread of 100 it starts 150 units from the middle
        // and ends at 200.
        const Vec2 reach((k_PinchGap + spread * share) / 2, 0);
        act(0, middle - reach);
        act(1, middle + reach);
    };
    bothFingers(&Input::Press, 0);
    m_Play.RunFrames();
    Glide(k_DragSeconds, [&](float share) { bothFingers(&Input::Move, share); });
    bothFingers(&Input::Release, 1);
    m_Play.RunFrames();
}

void Finger::Glide(double seconds, const std::function<void(float)>& move) {
    // At least one frame, however short the time. The share climbs to exactly 1, so a movement
    // ends on its target.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / Playthrough::k_FrameSeconds)));
    for (int frame = 1; frame <= frames; ++frame) {
        move(static_cast<float>(frame) / static_cast<float>(frames));
        m_Play.RunFrames();
    }
}
