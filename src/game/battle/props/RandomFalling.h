#pragma once

#include "engine/scene/Component.h"

/// A prop that, when told to, tips off its place and falls for good.
class RandomFalling : public Component {
public:
    float gravity = 0.05f;

    void StartToFall();

    COMPONENT(RandomFalling, Component, FIELDS(gravity), ACTIONS(StartToFall))

protected:
    void OnFrame() override;

private:
    bool m_Falling = false;
    /// A distance for each frame.
    Vec2 m_Velocity{0};
};
