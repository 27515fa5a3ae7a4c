/*
 * Turns a latitude and longitude on a sphere into a point on the globe, a world position and a
 * share of facing.
 */
#include "game/city/worldmap/AlwaysOnEarth.h"

#include <charconv>
#include <stdexcept>

#include "engine/render/Sphere.h"

DEFINE_COMPONENT(AlwaysOnEarth)

Vec3 AlwaysOnEarth::LocalPoint() const {
    return targetTransform->PointAt(latitude, longitude) * distance;
}

Vec2 AlwaysOnEarth::WorldPoint() const {
    const Vec3 point = LocalPoint();
    return targetTransform->Object().WorldTransform().Point(Vec2(point.x, point.y));
}

float AlwaysOnEarth::facing() const {
    const float reach = targetTransform->radius * distance;
    // A globe without reach yields 0, as on the rim, rather than dividing by zero.
    return reach > 0 ? LocalPoint().z / reach : 0;
}

float AlwaysOnEarth::ParseDegrees(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) throw std::invalid_argument("not a place on the globe: " + std::string(text));
    // The letter is sought after the number, so "0.13°W" gives -0.13.
    const bool isNegative = text.find_first_of("SW", static_cast<size_t>(end - text.data())) != std::string_view::npos;
    return isNegative ? -value : value;
}
