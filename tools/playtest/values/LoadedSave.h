#pragma once

#include "game/state/SaveData.h"
#include "tools/playtest/Value.h"

/// The player's state, for values that must wait until the game has loaded it.
inline SaveData& LoadedSave() {
    if (!SaveData::hasInstance() || !SaveData::Instance().isLoaded()) throw Value::Unavailable("no save is loaded yet");
    return SaveData::Instance();
}
