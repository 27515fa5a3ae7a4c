/*
 * Applies the sprite and colour of the entry that matches the state.
 */
#include "game/battle/display/GroundSpriteChanger.h"

#include "engine/render/SpriteRenderer.h"

DEFINE_COMPONENT(GroundSpriteChanger)

void GroundSpriteChanger::ChangeState(GroundState state) const {
    SpriteRenderer& renderer = *Get<SpriteRenderer>();
    // The search doesn't stop at a match, so the last duplicate wins.
    for (const Ground& ground : grounds) {
        if (ground.state != state) continue;
        renderer.sprite = ground.sprite;
        renderer.color = ground.color;
    }
}
