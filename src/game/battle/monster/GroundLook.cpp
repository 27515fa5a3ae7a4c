/*
 * Chooses the visible child each time the body is enabled, and asks about the ground again in
 * Play.
 */
#include "game/battle/monster/GroundLook.h"

#include "engine/particles/Particles.h"
#include "game/battle/props/DryGround.h"

DEFINE_COMPONENT(GroundLook)

void GroundLook::OnEnabled() {
    const bool isDry = DryGround::IsUnderfoot();
    water->SetActive(!isDry);
    dust->SetActive(isDry);
}

void GroundLook::Play() {
    // A child without Particles on its own object is skipped.
    if (const Ref<Particles> particles = (DryGround::IsUnderfoot() ? dust : water)->Get<Particles>()) particles->Play();
}
