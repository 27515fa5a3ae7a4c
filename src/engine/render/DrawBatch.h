#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/render/Look.h"

struct DrawVertex {
    /// In canvas units.
    Vec2 position;
    /// In pixels from the page's top-left corner.
    Vec2 texel;
    /// Premultiplied; an alpha of 0 adds light, so both blends share a batch.
    std::array<std::uint8_t, 4> color;
    std::uint32_t page;
};

/// A rectangle of a page, in its pixels.
struct PageArea {
    std::uint32_t page = 0;
    Vec2 origin{0, 0};
    Vec2 size{0, 0};

    bool operator==(const PageArea&) const = default;
};

struct DrawMask {
    PageArea area;
    /// From canvas units to the area, 0 to 1 from its top-left corner.
    glm::mat3 fromScreen{1};
    bool outside = false;

    bool operator==(const DrawMask&) const = default;
};

struct SphereShading {
    /// From the ball's own axes (y to its north pole, z to the middle of the map) to x right, y up, z to the viewer.
    glm::mat3 orientation{1};
    /// Towards the light.
    Vec3 light{-0.5f, 0.5f, 0.7f};
    /// The brightness of the night side.
    float ambient = 0.35f;
    /// The haze towards the rim.
    Color atmosphere{0, 0, 0, 0};
    /// A picture that glows on the night side only, such as a planet's city lights, and how brightly.
    PageArea night;
    float nightGlow = 0;
    /// The brightness of a thin line of the atmosphere's colour along the edge.
    float rim = 0;
};

/// One run of a screen effect's shader; the effect's component knows what the numbers mean.
struct ScreenPass {
    enum class Effect { Blur, Glitch, AnalogTv };

    Effect effect = Effect::Blur;
    std::array<glm::vec4, 2> values{};
};

/// Quads that one draw call paints.
struct DrawBatch {
    enum class Kind {
        Plain,
        /// Large and without a picture, so not worth sampling one.
        Solid,
        /// Large and hiding all behind it, so not worth blending.
        Opaque,

        Recolored,
        Masked,
        Outlined,
        Sphere,
        ScreenPass
    };

    Kind kind = Kind::Plain;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
    Look look;
    std::optional<DrawMask> mask;
    /// The picture of an outlined sprite or a sphere, and its pixels to one picture pixel.
    PageArea area;
    float density = 1;
    SphereShading sphere;
    ScreenPass pass;
};
