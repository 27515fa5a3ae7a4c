#pragma once

#include "engine/scene/Component.h"

/// Swaps a figure's resting mouth for its moving one while a voice is speaking.
class TalkingMouth : public Component {
public:
    Ref<SceneObject> resting;
    Ref<SceneObject> talking;

    COMPONENT(TalkingMouth, Component, FIELDS(resting, talking))

protected:
    void OnFrame() override;
};
