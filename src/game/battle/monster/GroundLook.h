#pragma once

#include "engine/scene/Component.h"

/// What a body stirs up where it stands, lands or stamps: spray and foam in a city on the water, dust on land. Of its
/// two children only the one for the ground under it shows, and the body's clips play it as a single burst.
class GroundLook : public Component {
public:
    Ref<SceneObject> water;
    Ref<SceneObject> dust;

    /// Plays the particles of the child on show.
    void Play();

    COMPONENT(GroundLook, Component, FIELDS(water, dust), ACTIONS(Play))

protected:
    void OnEnabled() override;
};
