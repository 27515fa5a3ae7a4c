#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Keeps world-space UI the same size on screen while the camera zooms.
class UIScaleByCameraSize : public Component {
public:
    /// The camera in use, unless it is set.
    Ref<Camera> targetCamera;
    /// In markup: `UIScaleByCameraSize.scale`, since the object has a scale of its own.
    float scale = 0.01f;

    COMPONENT(UIScaleByCameraSize, Component, FIELDS(scale), OPTIONAL(targetCamera))

protected:
    void OnLateFrame() override;
};
