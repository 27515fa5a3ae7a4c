/*
 * Plays a fixed sound when an animation clip calls its event.
 */
#include "game/battle/units/UnitAnimationEvents.h"

#include "game/audio/CommonSoundManager.h"

DEFINE_COMPONENT(UnitAnimationEvents)

void UnitAnimationEvents::AnimEvent_Sound_Attack_ArmorMove() {
    CommonSoundManager::PlaySound("ArmorMove");
}
