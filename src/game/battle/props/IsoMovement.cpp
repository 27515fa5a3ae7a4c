/*
 * Moves an object between two points fixed at creation, rests at the end for a random time, then
 * jumps back, turns round or switches itself off. OnFrame does the moving and hands over to
 * OnEndPoint on arrival.
 */
#include "game/battle/props/IsoMovement.h"

#include "engine/os/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"

DEFINE_COMPONENT(IsoMovement)

void IsoMovement::OnCreated() {
    m_StartPosition = PointAt(startX);
    m_EndPosition = PointAt(endX);
}

Vec2 IsoMovement::PointAt(float x) const {
    const Vec2 here = Position();
    // From (2, 5) with a rate of 0.6, x = 7 gives y = 5 + (2 - 7) * 0.6 = 2, or 8 with flipY.
    return {x, here.y + (here.x - x) * (flipY ? -XYRate : XYRate)};
}

void IsoMovement::OnStarted() {
    if (!EventManager::hasInstance()) return;
    Events().onChangeDefeat.Add(this, [this](bool isDefeated) { SetEnabled(!isDefeated); });
}

void IsoMovement::OnFrame() {
    const TimeManager& time = TimeManager::Instance();
    if (time.isPausedBuildingUnit() || time.isPausedMonster()) return;
    m_Timer -= Time::Delta();
    if (m_Timer > 0) return;

    const Vec2 position = MoveTowards(Position(), m_EndPosition, speed * Time::Delta());
    SetPosition(position);
    // The exact comparison relies on MoveTowards returning the end point itself once a step
    // reaches it.
    if (position == m_EndPosition) OnEndPoint();
}

void IsoMovement::OnEndPoint() {
    if (changeSpriteOnEndPoint && spriteRenderer && !sprites.empty()) {
        m_SpriteIndex = (m_SpriteIndex + 1) % sprites.size();
        spriteRenderer->sprite = sprites[m_SpriteIndex];
    }
    switch (moveType) {
        case MoveType::Loop: SetPosition(m_StartPosition); break;
        // The swap makes the old start the next goal, so OnFrame needs no direction flag.
        case MoveType::PingPong: std::swap(m_StartPosition, m_EndPosition); break;
        case MoveType::Once: SetActive(false); break;
    }
    m_Timer = Random::Decoration().Range(delayMinMaxOnEndPoint.x, delayMinMaxOnEndPoint.y);
}
