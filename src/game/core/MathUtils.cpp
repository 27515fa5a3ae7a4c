/*
 * Converts between angles in degrees and directions, compares points within a tolerance and maps
 * numbers between ranges. No function keeps state of its own; only the random direction draws on
 * Random::Game().
 */
#include "game/core/MathUtils.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/os/Random.h"

namespace {

constexpr float k_DegreesPerRadian = 57.29578f;
constexpr float k_RadiansPerDegree = 0.017453292f;

}  // namespace

glm::vec2 MathUtils::RandomOnUnitCircle() {
    return AngleToDirection(360 * Random::Game().Value());
}

float MathUtils::DirectionToAngle(float x, float y) {
    return std::atan2(y, x) * k_DegreesPerRadian;
}

glm::vec2 MathUtils::AngleToDirection(float degree) {
    return {std::cos(degree * k_RadiansPerDegree), std::sin(degree * k_RadiansPerDegree)};
}

float MathUtils::ConvertAngleTo360Range(float angle) {
    // One turn at most is added or taken: -90 becomes 270 and 360 becomes 0, but 800 only comes
    // down to 440.
    if (angle < 0) return angle + 360;
    return angle >= 360 ? angle - 360 : angle;
}

float MathUtils::ConvertAngleTo180Range(float angle) {
    // The lower end is excluded and the upper one kept, so -180 and 180 both come out as 180.
    if (angle <= -180) return angle + 360;
    return angle > 180 ? angle - 360 : angle;
}

bool MathUtils::IsArrived(glm::vec2 a, glm::vec2 b, float threshold) {
    // Squared lengths are compared, which spares a square root.
    return glm::dot(a - b, a - b) <= threshold * threshold;
}

bool MathUtils::IsArrived(glm::vec3 a, glm::vec3 b, float threshold) {
    return glm::dot(a - b, a - b) <= threshold * threshold;
}

bool MathUtils::IsArrived(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}

bool MathUtils::IsInnerBounds(glm::vec2 min, glm::vec2 max, glm::vec2 target) {
    return min.x <= target.x && target.x <= max.x && min.y <= target.y && target.y <= max.y;
}

float MathUtils::Remap(float srcValue, float srcMin, float srcMax, float dstMin, float dstMax) {
    // Testing both ends first also keeps an empty source range, srcMin equal to srcMax, from
    // reaching the division.
    if (srcValue >= srcMax) return dstMax;
    if (srcValue <= srcMin) return dstMin;
    return (srcValue - srcMin) * (dstMax - dstMin) / (srcMax - srcMin) + dstMin;
}

float MathUtils::RemapUnclamped(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float MathUtils::RoundToSpecialValue(float value, float specialValue) {
    return std::nearbyint(value / specialValue) * specialValue;
}
