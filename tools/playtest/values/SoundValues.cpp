#include "game/audio/SoundManager.h"
#include "tools/playtest/Value.h"

namespace {

const Value k_MusicMuted("sound.musicMuted", [] { return SoundManager::muteMusic(); });
/// Both the battle's sounds and the interface's clicks.
const Value k_EffectsMuted("sound.effectsMuted",
                           [] { return SoundManager::muteSounds() && SoundManager::muteUISounds(); });
/// The track that is heard now; empty while the game is silent.
const Value k_Music("sound.music", [] { return SoundManager::PlayingMusicName(); });

}  // namespace
