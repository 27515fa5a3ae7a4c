/*
 * Takes a plane through taxiing, climb, attack and departure. TakeOffCoro changes speed, tail
 * effects, layer and height over time, while OnFrame moves the plane and decides when to attack.
 * The two run side by side and meet only in the speed fields. Height never alters the plane's own
 * position; it shows only in the shadow's offset.
 */
#include "game/battle/units/PlaneUnit.h"

#include "engine/particles/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/CommonSoundManager.h"

DEFINE_COMPONENT(PlaneUnit)

namespace {
void Mirror(SceneObject& object) {
    const Vec2 acrossX{-1, 1};
    object.SetLocalPosition(object.LocalPosition() * acrossX);
    object.SetLocalScale(object.LocalScale() * acrossX);
}
}  // namespace

void PlaneUnit::BeforeInit() {
    SetHeight(initHeight);
    ShowTail(false);
    ChangeSortingLayer(false);
}

void PlaneUnit::StartToMove() {
    Unit::StartToMove();
    StartRoutine(TakeOffCoro());
}

Routine PlaneUnit::TakeOffCoro() {
    // Current and target speed start out equal; later changes set the target alone.
    m_Speed = m_TargetSpeed = m_MaxSpeed * taxiingSpeedRate;
    co_await Seconds(taxiingTime);
    ShowTail(true);
    co_await Seconds(takeOffWaitTime);

    ChangeSortingLayer(true);
    m_TargetSpeed = m_MaxSpeed;
    // MoveTowards stops exactly at maxHeight, which ends the loop. By default the climb from 0.1
    // to 1.8 at 2 per second takes 0.85 seconds. A heightChange of zero would never finish.
    while (m_Height < maxHeight) {
        SetHeight(MoveTowards(m_Height, maxHeight, heightChange * Time::Delta()));
        co_await NextFrame();
    }
}

void PlaneUnit::OnFrame() {
    if (state() == State::Attack || state() == State::Fever || state() == State::MoveAway) return UpdateMove();
    Unit::OnFrame();
    // The state is read again because the base update may just have changed it.
    if (state() == State::Move && IsOnLastSegment() && IsTargetInRange()) {
        m_TargetSpeed = m_MaxSpeed * attackSpeedRate;
        ChangeState(State::Attack);
    }
}

void PlaneUnit::AfterLastAttack() {
    m_TargetSpeed = m_MaxSpeed;
    ChangeState(State::MoveAway);
}

void PlaneUnit::Flip() {
    const bool wasFlipped = body->flipX;
    Unit::Flip();
    shadow->flipX = body->flipX;
    // Mirror negates the current values, so running it without a real change of direction would
    // put the tail on the wrong side.
    if (body->flipX == wasFlipped) return;

    Mirror(*tailSmoke);
    if (!tailFire) return;
    Mirror(tailFire->Object());
    if (!body->flipX) CommonSoundManager::PlaySound("FighterPass02");
}

void PlaneUnit::SortOrder() {
    Unit::SortOrder();
    if (tailFire) tailFire->order = body->order + 1;
}

void PlaneUnit::ShowTail(bool show) {
    tailSmoke->SetActive(show);
    if (tailFire) tailFire->SetActive(show);
}

void PlaneUnit::ChangeSortingLayer(bool isFlying) {
    body->layer = isFlying ? SortingLayer("Combatplane") : SortingLayer();
    if (tailFire) tailFire->layer = body->layer;
}

void PlaneUnit::SetHeight(float height) {
    m_Height = height;
    SetShadowPosition();
}

void PlaneUnit::SetShadowPosition() {
    shadow->Object().SetLocalPosition({shadow->Object().LocalPosition().x, -m_Height});
}
