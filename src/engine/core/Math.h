#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float k_Pi = 3.14159265358979f;

/// How many picture pixels (canvas units) make one world unit.
constexpr float k_PixelsPerUnit = 100.0f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from `from` to `to`; the amount is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float amount) {
    return from + (to - from) * Clamp01(amount);
}

/// Steps towards the target by at most `distance`, never past it.
inline float MoveTowards(float from, float to, float distance) {
    return std::abs(to - from) <= distance ? to : from + std::copysign(distance, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    const float gap = glm::distance(from, to);
    return gap <= distance || gap == 0 ? to : from + (to - from) * (distance / gap);
}

/// The direction's angle in degrees, anticlockwise from the x axis.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// A colour with straight alpha, each channel from 0 to 1. It starts as opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// Applies `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// A transform that is scaled to nothing has no inverse; only its offset is undone.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{1, 0}, {0, 1}, -origin};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};
