/*
 * Passes a ground state on to all the sprite changers below this object, and lights the fires for
 * Torvanax alone. The changers are collected once, on creation.
 */
#include "game/battle/display/GroundManager.h"

#include "game/battle/display/GroundSpriteChanger.h"

DEFINE_COMPONENT(GroundManager)

void GroundManager::OnCreated() {
    m_GroundSpriteChangerArray = Object().GetAllInChildren<GroundSpriteChanger>(Search::All);
}

void GroundManager::ChangeGround(GroundState state) {
    ChangeSprites(state);
    ChangeFireEffect(state == GroundState::Torvanax);
}

void GroundManager::ChangeSprites(GroundState state) {
    for (const Ref<GroundSpriteChanger>& changer : m_GroundSpriteChangerArray) changer->ChangeState(state);
}
