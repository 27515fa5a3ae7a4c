#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "game/core/NumberSet.h"

/// One hit on the monster by a turret or a unit.
struct Strike {
    NumberSet damage;
    bool isCritical = false;
    /// Where the attacker stands.
    Vec2 origin{0};
    /// Where the hit effect is shown; zero for none.
    Vec2 impact{0};
    std::string_view damageTextType;
    std::string_view hitEffectType;

    /// Deals the damage, and shows its number, the coin over the attacker and the hit effect.
    void Land() const;
};
