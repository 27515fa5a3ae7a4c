/*
 * Alternates random rests with bursts of flight: Schedule waits, Fly draws the number of rounds,
 * and each finished round lowers it until zero starts the next rest.
 */
#include "game/battle/props/BirdFly.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(BirdFly)

void BirdFly::Fly() {
    SetFlyCount(Random::Decoration().Range(flyCountMin, flyCountMax));
}

void BirdFly::AnimEvent_FlyFinished() {
    SetFlyCount(m_FlyCount - 1);
    if (m_FlyCount == 0) Schedule();
}

void BirdFly::Schedule() {
    CallAfter(Random::Decoration().Range(flyPeriodMinSec, flyPeriodMaxSec), {this, &BirdFly::Fly});
}

void BirdFly::SetFlyCount(int count) {
    m_FlyCount = count;
    Get<Animator>()->SetInt(MetaData::k_Hash_FlyCount, count);
}
