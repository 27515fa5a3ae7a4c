/*
 * Applies a hit to the monster and then shows it on screen.
 */
#include "game/battle/buildings/Strike.h"

#include "game/battle/monster/Monster.h"
#include "game/core/MetaData.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/state/Dungeon.h"

namespace {
constexpr Vec2 k_CoinOffset{0, 0.4f};
}

void Strike::Land() const {
    Monster::Instance().TakeDamage(damage, false);
    // The monster takes the exact damage, but the text never falls below 1: damage of 0.4 is shown
    // as "1". A critical hit overrides the attacker's own text type.
    GameCanvasManager::Instance().CreateDamageText(damage >= 1 ? damage.ToString() : "1",
                                                   isCritical ? MetaData::k_DamageTextType_Critical : damageTextType);
    EffectManager& effects = EffectManager::Instance();
    if (!Dungeon::isDungeon) effects.CoinUpEffect(origin + k_CoinOffset);
    if (impact != Vec2(0)) effects.HitEffect(hitEffectType, impact);
}
