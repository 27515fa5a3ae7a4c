#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Small geometry and range helpers. Angles are in degrees.
struct MathUtils {
    static constexpr float k_ArrivedThreshold = 0.01f;

    static glm::vec2 RandomOnUnitCircle();
    static float DirectionToAngle(float x, float y);
    static float DirectionToAngle(glm::vec2 direction) { return DirectionToAngle(direction.x, direction.y); }
    static glm::vec2 AngleToDirection(float degree);
    static float AngleDegree(glm::vec2 to) { return DirectionToAngle(to); }
    static float AngleDegree(glm::vec2 from, glm::vec2 to) { return DirectionToAngle(to - from); }
    static float ChangeAngleXYtoXZ(float angle) { return 90 - angle; }
    // These two turn by one full circle at most.
    static float ConvertAngleTo360Range(float angle);
    static float ConvertAngleTo180Range(float angle);

    static bool IsArrived(glm::vec2 a, glm::vec2 b, float threshold = k_ArrivedThreshold);
    static bool IsArrived(glm::vec3 a, glm::vec3 b, float threshold = k_ArrivedThreshold);
    static bool IsArrived(float a, float b, float threshold = k_ArrivedThreshold);
    /// Whether the target lies in the box or on its edge.
    static bool IsInnerBounds(glm::vec2 min, glm::vec2 max, glm::vec2 target);

    /// Maps one range onto another and stops at its ends.
    static float Remap(float srcValue, float srcMin, float srcMax, float dstMin, float dstMax);
    static float RemapUnclamped(float value, float from1, float to1, float from2, float to2);
    /// The nearest multiple of specialValue; halves go to the even multiple.
    static float RoundToSpecialValue(float value, float specialValue);
    /// Not clamped.
    static double Lerp(double from, double target, double t) { return (target - from) * t + from; }
    static double MultiplierToPercent(double multiplier) { return (multiplier - 1) * 100; }

    /// The point of a smooth curve between p2 (t = 0) and p3 (t = 1), for 2D or 3D points.
    template <class Point>
    static Point CatmullRomSpline(Point p1, Point p2, Point p3, Point p4, float t) {
        return 0.5f * (2.0f * p2) + 0.5f * (p3 - p1) * t + 0.5f * (2.0f * p1 - 5.0f * p2 + 4.0f * p3 - p4) * t * t +
               0.5f * (-p1 + 3.0f * p2 - 3.0f * p3 + p4) * t * t * t;
    }
};
