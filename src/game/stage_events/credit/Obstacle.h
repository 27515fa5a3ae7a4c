#pragma once

#include "engine/scene/Component.h"

/// Something that slides at the runner from the right; touching it ends the run. It goes once it has left the screen.
class Obstacle : public Component {
public:
    /// World units a second.
    float speed = 1;
    float destroyPositionX = -10;
    /// Multiplies the speed by the level's.
    bool useGameSpeed = false;

    COMPONENT(Obstacle, Component, FIELDS(speed, destroyPositionX, useGameSpeed))

protected:
    void OnCreated() override;
    void OnFrame() override;
};
