/*
 * Follows an optional target that can be set or cleared at run time, copying its position each
 * frame.
 */
#pragma once

#include "engine/scene/Component.h"

/// Keeps its object where another is.
class FollowTargetTransform : public Component {
public:
    Ref<SceneObject> target;

    void SetTarget(SceneObject* newTarget) { target = newTarget; }

    COMPONENT(FollowTargetTransform, Component, OPTIONAL(target))

protected:
    void OnFrame() override;
};
