/*
 * Asks about the ground at each Play and stores no choice.
 */
#include "game/battle/monster/GroundSplash.h"

#include "engine/particles/Particles.h"
#include "game/battle/props/DryGround.h"

DEFINE_COMPONENT(GroundSplash)

void GroundSplash::Play() {
    (DryGround::IsUnderfoot() ? dust : water)->Play();
}
