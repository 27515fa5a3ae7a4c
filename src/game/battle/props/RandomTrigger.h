#pragma once

#include "engine/scene/Component.h"

/// Tells its object's animator "Active" again and again, at random intervals.
class RandomTrigger : public Component {
public:
    float minSec = 0, maxSec = 0;

    void Trigger();

    COMPONENT(RandomTrigger, Component, FIELDS(minSec, maxSec))

protected:
    void OnCreated() override { Schedule(); }

private:
    void Schedule();
};
