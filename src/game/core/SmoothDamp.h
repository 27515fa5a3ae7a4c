#pragma once

#include <algorithm>

#include <glm/glm.hpp>

/// One step of a critically damped spring that takes about `smoothTime` to reach the target and never passes it.
/// Keep one velocity for each smoothed value, a number or a vector.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T gap = current - target;
    const T push = (velocity + gap * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    const T newGap = (gap + push) * decay;
    if (glm::dot(gap, newGap) >= 0) return target + newGap;
    velocity = T(0);
    return target;
}
