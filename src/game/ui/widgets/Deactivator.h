#pragma once

#include "engine/scene/Component.h"

/// Lets an animation or a button hide or destroy its object.
class Deactivator : public Component {
public:
    void Deactivate() { SetActive(false); }
    void OnDeactive() { SetActive(false); }
    void Destroy() { Object().Destroy(); }

    COMPONENT(Deactivator, Component, ACTIONS(Deactivate, OnDeactive, Destroy))
};
