#pragma once

#include <string>

#include "game/core/GameLanguage.h"

/// Everything that the rules need from the features above them. This base class is itself a host that knows nothing
/// and does nothing, so the rules run alone in tests and tools; the game installs its own at start-up.
class RulesHost {
public:
    virtual ~RulesHost() = default;

    static RulesHost& Instance();
    /// The caller keeps the host alive while it is installed. Null brings back the one that does nothing.
    static void Install(RulesHost* host);

    /// The language of the texts: English when the player's is none of the game's.
    virtual GameLanguage language() const { return GameLanguage::English; }
    /// The id of the boss on the field, or the empty text.
    virtual std::string currentMonsterID() const { return {}; }
    /// Whether a dungeon run is in its fever time, during which buffs do not run down.
    virtual bool isDungeonFeverTime() const { return false; }
};
