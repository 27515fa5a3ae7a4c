#pragma once

#include "engine/render/DrawBatch.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

/// A lit ball around its object, such as a globe. The map's width is the equator, and its middle is longitude 0.
/// A second, larger ball with a clear map and a drift of its own makes a layer of clouds.
class Sphere : public Drawable {
public:
    SpritePtr map;
    /// Shows where the light does not reach, at the brightness of `nightGlow`; same layout as the map.
    SpritePtr night;
    float nightGlow = 1;
    float radius = 1;
    Color color;
    /// Degrees about the poles; as it grows, the near side moves right.
    float spin = 0;
    /// Degrees by which the north pole leans towards the viewer.
    float lean = 0;
    /// Degrees a second by which the map turns on its own, on top of `spin`.
    float drift = 0;
    Vec3 light = SphereShading{}.light;
    float ambient = SphereShading{}.ambient;
    Color atmosphere = SphereShading{}.atmosphere;
    float rim = SphereShading{}.rim;

    /// Where a place on the map is now, in the object's own coordinates. It is in view while z is above 0.
    Vec3 PointAt(float latitude, float longitude) const;

    void Draw(DrawList& list) override;

    COMPONENT(Sphere, Drawable,
              FIELDS(map, night, nightGlow, radius, color, spin, lean, drift, light, ambient, atmosphere, rim))

protected:
    void OnFrame() override;

private:
    glm::mat3 Orientation() const;

    float m_Drifted = 0;
};
