#pragma once

#include "engine/scene/Component.h"

/// Glides its object to wherever `targetPosition` is put.
class LerpTargetPosition : public Component {
public:
    float lerpSpeed = 1;
    /// In the world. It starts where the object is.
    Vec2 targetPosition{0};

    COMPONENT(LerpTargetPosition, Component, FIELDS(lerpSpeed))

protected:
    void OnCreated() override { targetPosition = Position(); }
    void OnLateFrame() override;
};
