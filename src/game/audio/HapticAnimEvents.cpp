/*
 * Passes the boss warning of an animation on to its configured vibration.
 */
#include "game/audio/HapticAnimEvents.h"

#include "game/audio/HapticManager.h"

DEFINE_COMPONENT(HapticAnimEvents)

void HapticAnimEvents::AnimEvent_Haptic_BossWarning() {
    HapticManager::Haptic(&HapticConfig::bossWarning);
}
