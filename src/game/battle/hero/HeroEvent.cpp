/*
 * Passes the attack animation's hit to CityManager, if one exists.
 */
#include "game/battle/hero/HeroEvent.h"

#include "game/battle/hero/CityManager.h"

DEFINE_COMPONENT(HeroEvent)

void HeroEvent::AnimEvent_Attack() {
    if (CityManager::hasInstance()) CityManager::Instance().ApplyDamageAndEffect();
}
