/*
 * Flies a saucer between random points of a box, with delayed calls switching it between flight
 * and hover and finally sending it away. Spawn resets the state and must come before the rest,
 * since it supplies the box, the speed and the callbacks. OnFrame does the moving, while Stop, Go
 * and GoAway only change the target or the moving flag. A tap ends the flight early by setting
 * m_IsDestroyed, which halts OnFrame.
 */
#include "game/stage_events/ufo/UFO.h"

#include "engine/animation/Animator.h"
#include "engine/input/HitBox.h"
#include "engine/input/Input.h"
#include "engine/os/Random.h"
#include "engine/render/Camera.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/stage_events/camera/CameraManager.h"

DEFINE_COMPONENT(UFO)

namespace {
constexpr float k_ArrivalDistance = 0.01f;
}

void UFO::OnCreated() {
    m_Animator = Get<Animator>();
}

void UFO::OnEnabled() {
    Input::On().onTouchDown.Add(this, &UFO::OnTouchDown);
    TimeManager::Instance().onChangePauseBuildingUnit.Add(this, &UFO::OnTimePauseChange);
    // The last flight may have ended in a pause, and missed its end.
    OnTimePauseChange(TimeManager::Instance().isPausedBuildingUnit());
}

void UFO::OnDisabled() {
    Input::On().onTouchDown.Remove(this, &UFO::OnTouchDown);
    TimeManager::Instance().onChangePauseBuildingUnit.Remove(this, &UFO::OnTimePauseChange);
}

void UFO::OnTimePauseChange(bool paused) {
    m_Animator->speed = paused ? 0 : 1;
}

void UFO::Spawn(float duration, float speed, float stopPeriod, float stopDuration, Rect boundary,
                Callback ufoDestroyCallback, Callback deactiveCallback, Callback onTouch) {
    // A speed of 3 with a randomRange of 1 ends up between 2 and 4.
    const auto varied = [this](float value) { return value + Random::Game().Range(-randomRange, randomRange); };
    m_Speed = varied(speed);
    if (stopPeriod > 0) {
        m_StopPeriod = varied(stopPeriod);
        m_StopDuration = varied(stopDuration);
    }
    m_Boundary = boundary;
    m_UFODestroyCallback = std::move(ufoDestroyCallback);
    m_DeactiveCallback = std::move(deactiveCallback);
    m_TouchCallback = std::move(onTouch);
    m_IsDestroyed = m_IsGoAway = false;
    m_Animator->SetTrigger(MetaData::k_Hash_Idle);

    SetPosition(OutsidePoint());
    m_TargetPosition = InsidePoint();
    SetMoving(true);

    // Calls left from an earlier flight would otherwise stop this one or send it away too soon.
    CancelCalls();
    CallAfter(duration, {this, &UFO::GoAway});
    // The first hover waits for the saucer to be in: one on the way in would stop half beyond the screen's edge.
    m_IsEntering = true;
}

Vec2 UFO::InsidePoint() const {
    const float x = Random::Game().Range(m_Boundary.min.x, m_Boundary.max.x);
    return {x, Random::Game().Range(m_Boundary.min.y, m_Boundary.max.y)};
}

// Never above, where the HUD and the monster's head are.
Vec2 UFO::OutsidePoint() const {
    const Vec2 inside = InsidePoint();
    // Picks the left, right or lower side, at a random place along it. With a left edge at -5, the
    // point lies at x = -8.
    switch (Random::Game().Range(0, 3)) {
        case 0: return {m_Boundary.min.x - k_BoundaryOutterOffset, inside.y};
        case 1: return {m_Boundary.max.x + k_BoundaryOutterOffset, inside.y};
        default: return {inside.x, m_Boundary.min.y - k_BoundaryOutterOffset};
    }
}

void UFO::OnFrame() {
    const TimeManager& time = TimeManager::Instance();
    if (m_IsDestroyed || !moving || time.isPausedBuildingUnit() || time.isPausedMonster()) return;
    SetPosition(MoveTowards(Position(), m_TargetPosition, m_Speed * Time::Delta()));
    // Short of the target there is nothing to decide. On arrival, a leaving saucer ends its flight
    // and another heads for a new point.
    if (glm::distance(Position(), m_TargetPosition) >= k_ArrivalDistance) return;
    if (m_IsGoAway) {
        Deactive();
        return;
    }
    m_TargetPosition = InsidePoint();
    // The flag is cleared on the first arrival, so later ones do not start a second chain of
    // hovers beside the first.
    if (std::exchange(m_IsEntering, false)) ScheduleStop();
}

void UFO::SetMoving(bool isMoving) {
    moving = isMoving;
    msgObject->SetActive(!isMoving);
}

void UFO::ScheduleStop() {
    if (m_StopPeriod > 0) CallAfter(m_StopPeriod, {this, &UFO::Stop});
}

void UFO::Stop() {
    // Chance can bring the duration to zero or below; the saucer then flies on, and Go still
    // schedules the next hover.
    if (m_StopDuration > 0) SetMoving(false);
    CallAfter(m_StopDuration, {this, &UFO::Go});
}

void UFO::Go() {
    SetMoving(true);
    ScheduleStop();
}

void UFO::GoAway() {
    // Drops the pending Stop or Go, so no hover can interrupt the way out.
    CancelCalls();
    m_IsGoAway = true;
    m_IsEntering = false;
    m_TargetPosition = OutsidePoint();
    // The call that would have ended a hover has just been cancelled.
    SetMoving(true);
}

void UFO::OnTouchDown(const Gesture& gesture) {
    if (!touchEnabled || m_IsDestroyed || gesture.picked.Get() != &Object()) return;
    // The pick is from the start of the touch; the saucer may have moved on since.
    const Camera* camera = Camera::Current();
    // Without a current camera the pick alone decides.
    if (camera && !Get<HitBox>()->Contains(camera->ScreenToWorld(gesture.position))) return;

    // Set at once, so a second tap cannot count again. Cancelling the calls keeps GoAway and Go
    // from acting on a saucer that is already dying.
    m_IsDestroyed = true;
    m_Animator->SetTrigger(MetaData::k_Hash_Die);
    CancelCalls();
    msgObject->SetActive(false);
    if (useShake && !shakeName.empty() && CameraManager::hasInstance())
        CameraManager::Instance().ShakeByName(shakeName);
    m_TouchCallback();
}

void UFO::AnimEvent_DestoryComplete() {
    m_UFODestroyCallback();
}

void UFO::Deactive() {
    // Unlike Disable, this tells the owner that the flight is over.
    m_DeactiveCallback();
    SetActive(false);
}

void UFO::Disable() {
    CancelCalls();
    SetActive(false);
}
