/*
 * Makes a runner from a random template when the scene starts or on request, and stores it in the
 * manager.
 */
#include "game/stage_events/credit/PlayerSpawner.h"

#include "engine/os/Random.h"
#include "game/stage_events/credit/CreditManager.h"
#include "game/stage_events/credit/Player.h"

DEFINE_COMPONENT(PlayerSpawner)

void PlayerSpawner::OnStarted() {
    Respawn();
}

void PlayerSpawner::Respawn() {
    // Runs before the check for templates, so an empty list leaves no runner.
    for (const Ref<Player>& old : Object().GetAllInChildren<Player>(Search::All)) old->Object().Destroy();
    if (playerPrefab.empty()) return;
    CreditManager::Instance().player = Instantiate<Player>(Random::Game().Pick(playerPrefab), &Object());
}
