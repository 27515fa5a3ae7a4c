#pragma once

#include "engine/scene/Component.h"

class AlwaysOnEarth;

/// Keeps a button over its place on the globe. It fades as the place turns away, takes touches only while it can
/// be seen, and folds a city's plate away near the globe's edge.
class CityButtonOnEarth : public Component {
public:
    static constexpr float k_TransparentSpeed = 5.0f;

    Ref<AlwaysOnEarth> targetTransform;
    float showFactor = 0.6f;

    COMPONENT(CityButtonOnEarth, Component, FIELDS(showFactor), OPTIONAL(targetTransform))

protected:
    void OnLateFrame() override;
};
