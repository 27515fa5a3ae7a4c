// Gives every control its click.
#include "engine/ui/Control.h"
#include "game/audio/CommonSoundManager.h"
#include "game/core/MetaData.h"

namespace {
// An empty name gives the default button sound, "none" gives silence.
void PlayControlSound(std::string_view sound) {
    if (sound != "none") CommonSoundManager::PlaySound(sound.empty() ? MetaData::k_ConfigSound_UI_Button : sound);
}

// Exists for its initializer, which registers the player.
[[maybe_unused]] const bool k_IsInstalled = (Control::SetSoundPlayer(&PlayControlSound), true);
}  // namespace
