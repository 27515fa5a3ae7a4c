/*
 * Sets a shadow's height from a curve over the time since it was enabled, and flips it with its
 * unit. That clock stops while building units are paused.
 */
#include "game/battle/units/UnitShadow.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/TimeManager.h"

DEFINE_COMPONENT(UnitShadow)

void UnitShadow::OnEnabled() {
    m_ElapsedTime = 0;
    // Placing it at once avoids a frame at the last run's height.
    Place();
}

void UnitShadow::OnFrame() {
    if (TimeManager::Instance().isPausedBuildingUnit()) return;
    m_ElapsedTime += Time::Delta();
    Place();
}

void UnitShadow::Place() {
    Object().SetLocalPosition({Object().LocalPosition().x, heightCurve.Evaluate(m_ElapsedTime)});
    shadowSpriteRenderer->flipX = unitSpriteRenderer->flipX;
}
