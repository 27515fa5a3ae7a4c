#pragma once

#include "engine/scene/Component.h"

/// A flock that takes off now and then. Its animator flies while "FlyCount" is above zero, and reports each round.
class BirdFly : public Component {
public:
    float flyPeriodMinSec = 0, flyPeriodMaxSec = 0;
    /// The maximum is excluded.
    int flyCountMin = 1, flyCountMax = 1;

    void Fly();
    void AnimEvent_FlyFinished();

    COMPONENT(BirdFly, Component, FIELDS(flyPeriodMinSec, flyPeriodMaxSec, flyCountMin, flyCountMax),
              ACTIONS(AnimEvent_FlyFinished))

protected:
    void OnCreated() override { Schedule(); }

private:
    void Schedule();
    void SetFlyCount(int count);

    int m_FlyCount = 0;
};
