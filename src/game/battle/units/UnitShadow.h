#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Lets the shadow of a hovering unit fall away as it climbs.
class UnitShadow : public Component {
public:
    Ref<SpriteRenderer> unitSpriteRenderer;
    Ref<SpriteRenderer> shadowSpriteRenderer;
    /// The shadow's local y over the seconds of a run.
    Curve heightCurve;

    COMPONENT(UnitShadow, Component, FIELDS(unitSpriteRenderer, shadowSpriteRenderer, heightCurve))

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Place();

    float m_ElapsedTime = 0;
};
