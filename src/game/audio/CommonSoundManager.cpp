/*
 * Forwards a sound key to the sound config of the singleton instance.
 */
#include "game/audio/CommonSoundManager.h"

#include "game/audio/SoundConfig.h"

DEFINE_COMPONENT(CommonSoundManager)

void CommonSoundManager::PlaySound(std::string_view soundConfigKey) {
    Instance().soundConfig->PlaySound(soundConfigKey);
}
