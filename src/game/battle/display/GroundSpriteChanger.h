#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/battle/display/GroundManager.h"

/// Gives a piece of scenery its look for each mood of the ground. A mood without an entry leaves it as it is.
class GroundSpriteChanger : public Component {
public:
    struct Ground {
        GroundState state = GroundState::Normal;
        SpritePtr sprite;
        Color color;

        RECORD(Ground, FIELDS(state, sprite, color))
    };

    std::vector<Ground> grounds;

    void ChangeState(GroundState state) const;

    COMPONENT(GroundSpriteChanger, Component, FIELDS(grounds))
};
