/*
 * Slides an object left each frame until it is past its limit, and ends the run when a box
 * collider under it reports a trigger contact.
 */
#include "game/stage_events/credit/Obstacle.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/stage_events/credit/CreditManager.h"

DEFINE_COMPONENT(Obstacle)

void Obstacle::OnCreated() {
    for (const Ref<BoxCollider2D>& collider : Object().GetAllInChildren<BoxCollider2D>(Search::All)) {
        collider->onTriggerEnter.Add(this, [] { CreditManager::Instance().GameOver(); });
    }
}

void Obstacle::OnFrame() {
    const CreditManager& manager = CreditManager::Instance();
    if (manager.isGameOver) return;
    // With speed 2, a level speed of 1.5 and a frame of 0.1 seconds, the step is 0.3 units.
    const float step = speed * Time::Delta() * (useGameSpeed ? manager.speed() : 1);
    SetPosition(Position() - Vec2(step, 0));
    if (Position().x < destroyPositionX) Object().Destroy();
}
