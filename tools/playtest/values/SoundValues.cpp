#include "game/audio/BgmController.h"
#include "game/audio/CommonSoundManager.h"
#include "game/audio/SoundManager.h"
#include "tools/playtest/Value.h"

namespace {

const Value k_MusicMuted("sound.musicMuted", [] { return SoundManager::muteMusic(); });
/// Both the battle's sounds and the interface's clicks.
const Value k_EffectsMuted("sound.effectsMuted",
                           [] { return SoundManager::muteSounds() && SoundManager::muteUISounds(); });

/// The battle's track that is heard now; empty while the battle is silent.
const Value k_BattleMusic("sound.battleMusic", [] {
    if (!CommonSoundManager::hasInstance()) throw Value::Unavailable("no battle scene");
    return CommonSoundManager::Instance().bgmController->playingClipName();
});

}  // namespace
