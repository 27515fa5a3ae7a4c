#pragma once

#include "engine/scene/Component.h"

/// Rattles its own object for a while, then puts it back exactly where it was.
class Shaker : public Component {
public:
    float time = 0;
    float intensity = 0;

    void StartShake();
    void StopShake();

    COMPONENT(Shaker, Component, FIELDS(time, intensity), ACTIONS(StartShake, StopShake))

protected:
    void OnFrame() override;

private:
    bool m_Shaking = false;
    float m_ShakeTimer = 0;
    Vec2 m_OriginalPosition{0};
};
