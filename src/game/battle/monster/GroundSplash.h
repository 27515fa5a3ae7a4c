#pragma once

#include "engine/scene/Component.h"

class Particles;

/// What a body throws up where it lands or stamps: spray in a city on the water, dust in one on land. The body's clips
/// play it as they would play a single burst.
class GroundSplash : public Component {
public:
    Ref<Particles> water;
    Ref<Particles> dust;

    void Play();

    COMPONENT(GroundSplash, Component, FIELDS(water, dust), ACTIONS(Play))
};
