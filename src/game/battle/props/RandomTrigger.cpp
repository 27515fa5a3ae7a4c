/*
 * Chains single timers: each Trigger sets off the animator and books the next call after a newly
 * drawn wait.
 */
#include "game/battle/props/RandomTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(RandomTrigger)

void RandomTrigger::Trigger() {
    Get<Animator>()->SetTrigger(MetaData::k_Hash_Active);
    Schedule();
}

void RandomTrigger::Schedule() {
    CallAfter(Random::Decoration().Range(minSec, maxSec), {this, &RandomTrigger::Trigger});
}
