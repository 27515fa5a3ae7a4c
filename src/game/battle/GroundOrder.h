#pragma once

/// The drawing order of something that stands on the ground at this height in the world: lower is in front.
constexpr int GroundOrder(float worldY) {
    return static_cast<int>(worldY * -100);
}
