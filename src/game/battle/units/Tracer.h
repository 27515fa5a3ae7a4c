#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/SpriteRenderer.h"

/// A streak of light between two points of the world, for shots and beams. Its sprite points right and has its pivot at
/// its head. It is enabled only while it shows, so markup starts it disabled.
class Tracer : public SpriteRenderer {
public:
    float seconds = 0.2f;
    // Over its life, from 0 to 1: how far along the way its two ends are, and its thickness as a scale.
    Curve head, tail, thickness;

    void Fire(Vec2 from, Vec2 to);

    COMPONENT(Tracer, SpriteRenderer, FIELDS(seconds, head, tail, thickness))

protected:
    void OnLateFrame() override { Place(); }

private:
    void Place();

    Vec2 m_From{0}, m_To{0};
    double m_FiredAt = 0;
};
