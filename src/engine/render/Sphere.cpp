/*
 * Draws a map on a turning ball and finds where places on it lie. PointAt and Draw share
 * Orientation, so markers placed by PointAt follow the picture.
 */
#include "engine/render/Sphere.h"

#include "engine/render/DrawList.h"

DEFINE_COMPONENT(Sphere)

Vec3 Sphere::PointAt(float latitude, float longitude) const {
    const Vec2 north = DirectionOf(latitude);
    const Vec2 east = DirectionOf(longitude);
    return Orientation() * Vec3(east.y * north.x, north.y, east.x * north.x) * radius;
}

glm::mat3 Sphere::Orientation() const {
    const Vec2 spun = DirectionOf(spin + m_Drifted);
    const Vec2 leant = DirectionOf(lean);
    const glm::mat3 aboutY(Vec3(spun.x, 0, -spun.y), Vec3(0, 1, 0), Vec3(spun.y, 0, spun.x));
    const glm::mat3 aboutX(Vec3(1, 0, 0), Vec3(0, leant.x, leant.y), Vec3(0, -leant.y, leant.x));
    // The spin applies first, about the ball's own poles, and the lean then tips the result.
    // Swapped, a leaning ball would spin about the upright axis instead.
    return aboutX * aboutY;
}

void Sphere::OnFrame() {
    // Wrapped to stay small, since a float loses fine steps as it grows.
    m_Drifted = std::fmod(m_Drifted + drift * Time::Delta(), 360.0f);
}

void Sphere::Draw(DrawList& list) {
    if (map) {
        SphereShading shading{Orientation(), light, ambient, atmosphere, {}, nightGlow, rim};
        list.AddSphere(*map, night.get(), Object().WorldTransform(), radius, color, shading);
    }
}
