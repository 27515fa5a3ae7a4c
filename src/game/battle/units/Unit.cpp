/*
 * Takes a pooled unit from spawn to death. Init loads its data and builds its curve, then OnFrame
 * counts down the spawn delay and moves the unit from point to point. Past the last point the
 * animator takes over: its event aims and applies the damage, and the end of the attack state
 * leads to NextAttack, which attacks again or ends the run. State changes go through ChangeState,
 * which keeps the animator's triggers in step with m_State.
 */
#include "game/battle/units/Unit.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/CommonSoundManager.h"
#include "game/battle/GroundOrder.h"
#include "game/battle/buildings/BuildingControllerUnit.h"
#include "game/battle/buildings/Strike.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/units/Tracer.h"
#include "game/core/MathUtils.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/tables/GameData.h"
#include "game/ui/widgets/FollowTargetTransform.h"

DEFINE_COMPONENT(Unit)

namespace {
/// A point counts as reached when it is this many seconds away.
constexpr float k_ArrivedThreshold = 0.05f;
constexpr float k_Acceleration = 25;

bool IsPaused() {
    return TimeManager::Instance().isPausedBuildingUnit();
}
}  // namespace

void Unit::OnCreated() {
    m_Animator = Get<Animator>();
    m_AttackAnimationLength = m_Animator->ClipLength(k_AttackClip);
}

void Unit::Init(Vec2 startPosition, std::span<const Vec2> movePositions, std::string_view unitID,
                BuildingControllerUnit& buildingController) {
    // This runs before the new data is set, so in a reused unit an override still sees the values
    // of the last run.
    BeforeInit();
    m_Data = GameData::Instance().units.at(unitID);
    m_BuildingController = buildingController;
    m_RemainAttackCount = m_Data->attackCount;
    m_SpawnTimeLeft = m_Data->spawnDelay;
    m_Speed = m_TargetSpeed = m_MaxSpeed = m_Data->moveSpeed;
    // The callbacks belong to one run. If they stayed, a reused unit would also call those of its
    // earlier runs.
    m_DieCallbacks.clear();

    SetPosition(startPosition);
    if (movePositions.size() <= 2) splineResolution = 1;
    // Into the list this pooled unit had, whose room is reused.
    GenerateCurvePoints(movePositions, splineResolution, m_CurvePointList);
    const float attacks = m_AttackAnimationLength * static_cast<float>(m_Data->attackCount);
    // The reward is spread over the seconds of walking and attacking, without the spawn delay. A
    // curve of 10 at speed 2 with 3 attacks of 0.5 seconds takes 5 + 1.5 = 6.5 seconds.
    m_DPS = buildingController.reward() / (CurveLength() / m_MaxSpeed + attacks);

    // It starts near the first point, so it heads for the second, if there is one.
    m_MovePositionIndex = m_CurvePointList.size() > 1 ? 1 : 0;
    SetNextMovePosition();
    // The spawn effect is placed at Position() and chosen by m_Data, so both must be set by now.
    ChangeState(State::Spawn);
    SortOrder();
    // A unit that spawns during a pause starts with its animation standing still.
    m_Animator->speed = IsPaused() ? 0 : 1;
}

std::vector<Vec2> Unit::GenerateCurvePoints(std::span<const Vec2> moves, int resolution) {
    std::vector<Vec2> curve;
    GenerateCurvePoints(moves, resolution, curve);
    return curve;
}

void Unit::GenerateCurvePoints(std::span<const Vec2> moves, int resolution, std::vector<Vec2>& curve) {
    const auto isMissing = [](Vec2 point) { return point == Vec2(0); };
    curve.clear();
    if (moves.empty()) return;
    const size_t last = moves.size() - 1;
    curve.reserve(last * static_cast<size_t>(resolution) + 1);
    // Each stretch adds its start but not its end, which the next stretch adds as its own start;
    // the very last point follows after the loop. Four points at a resolution of 5 give 3 * 5 + 1
    // = 16, and a single point gives just itself.
    for (size_t from = 0; from < last; ++from) {
        const Vec2 start = moves[from], end = moves[from + 1];
        // The spline needs a neighbour on both sides. At the ends of the path, or where the
        // neighbour is missing, the stretch's own end stands in for it.
        const Vec2 before = from > 0 && !isMissing(moves[from - 1]) ? moves[from - 1] : start;
        const Vec2 after = from + 2 <= last && !isMissing(moves[from + 2]) ? moves[from + 2] : end;
        for (int step = 0; step < resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            curve.push_back(MathUtils::CatmullRomSpline(before, start, end, after, t));
        }
    }
    curve.push_back(moves[last]);
}

float Unit::CurveLength() const {
    float length = 0;
    for (size_t index = 1; index < m_CurvePointList.size(); ++index) {
        length += glm::distance(m_CurvePointList[index - 1], m_CurvePointList[index]);
    }
    return length;
}

bool Unit::IsOnLastSegment() const {
    // The index is already one past the target. With 16 points and a resolution of 5, the last
    // stretch starts at point 10, and this turns true at index 12, when the unit heads for point
    // 11.
    return m_MovePositionIndex + static_cast<size_t>(splineResolution) > m_CurvePointList.size();
}

void Unit::OnFrame() {
    if (m_State == State::Move) {
        UpdateMove();
    } else if (m_State == State::Spawn) {
        m_SpawnTimeLeft -= Time::Delta();
        if (m_SpawnTimeLeft <= 0) StartToMove();
    }
}

void Unit::StartToMove() {
    CommonSoundManager::PlaySound(m_Data->startSound);
    // The sound plays in any case, but a dying unit or one in fever is not sent walking again.
    if (m_State != State::Move && m_State != State::Die && m_State != State::Fever) ChangeState(State::Move);
}

void Unit::UpdateMove() {
    if (IsPaused()) return;
    const float goal = m_TargetSpeed * m_BuildingController->moveSpeedMultiplier();
    // The goal is worked out anew each frame, so a changed multiplier acts quickly but without a
    // jump: from 2 to 4 takes 2 / 25 = 0.08 seconds.
    m_Speed = MoveTowards(m_Speed, goal, k_Acceleration * Time::Delta());

    const Vec2 position = Position();
    // The distance grows with the speed, so that fast units do not overshoot: at speed 2 it is
    // 0.1. After the last point the target stays as it was, so this frame's step still leads
    // towards it.
    if (MathUtils::IsArrived(position, m_TargetPosition, m_Speed * k_ArrivedThreshold)) SetNextMovePosition();
    SetPosition(MoveTowards(position, m_TargetPosition, m_Speed * Time::Delta()));
    SortOrder();
}

void Unit::SetNextMovePosition() {
    if (m_MovePositionIndex >= m_CurvePointList.size()) return OnArrivedLastPosition();
    m_TargetPosition = m_CurvePointList[m_MovePositionIndex++];
    Flip();
}

void Unit::Flip() {
    // On a vertical stretch, where both x are equal, the unit faces left.
    body->flipX = m_TargetPosition.x <= Position().x;
}

void Unit::SortOrder() {
    if (useSortingOrder) body->order = GroundOrder(Position().y + offsetY);
}

void Unit::OnArrivedLastPosition() {
    // The attack starts facing right, whichever way the last stretch led.
    body->flipX = false;
    ChangeState(State::Attack);
}

void Unit::Fever() {
    if (m_State != State::Die && m_State != State::Fever) ChangeState(State::Fever);
}

void Unit::Idle() {
    if (m_State != State::Die && m_State != State::Idle) ChangeState(State::Idle);
}

void Unit::ChangeState(State state) {
    // There is no test for an unchanged state, because NextAttack goes from Attack to Attack and
    // needs the trigger set again.
    m_State = state;
    switch (state) {
        case State::Spawn: EffectManager::Instance().UnitSpawnEffect(m_Data->spawnEffectType, Position()); break;
        case State::Move:
        case State::MoveAway: m_Animator->SetTrigger(MetaData::k_Hash_Move); break;
        case State::Attack: m_Animator->SetTrigger(MetaData::k_Hash_Attack); break;
        case State::Fever: m_Animator->SetTrigger(MetaData::k_Hash_Fever); break;
        case State::Idle: m_Animator->SetTrigger(MetaData::k_Hash_Idle); break;
        case State::Die:
            m_Animator->SetTrigger(MetaData::k_Hash_Die);
            // The unit stays active through its die animation, so waiting for OnDisabled would
            // leave the buff's effect on it until the end.
            DetachBuffEffect();
            break;
    }
}

void Unit::Aim() {
    // The point is stored because the damage may be applied later, as ProjectileUnit does, and the
    // strike should land where the shot was aimed.
    m_TargetHitPosition = Monster::Instance().GetHitPosition();
    CommonSoundManager::PlaySound(m_Data->attackSound);
}

void Unit::AnimEvent_Attack() {
    Aim();
    // A hit position at the origin fires no tracer, but the damage is still applied.
    if (tracer && m_TargetHitPosition != Vec2(0)) {
        tracer->Fire(Position() + Vec2(body->flipX ? -muzzle.x : muzzle.x, muzzle.y), m_TargetHitPosition);
    }
    ApplyDamage();
}

void Unit::ApplyDamage() {
    CameraManager::Instance().ShakeByBuilding(m_BuildingController->buildingID);
    Strike strike{.origin = Position(),
                  .impact = m_TargetHitPosition,
                  .damageTextType = m_Data->damageTextType,
                  .hitEffectType = m_Data->hitEffectType};
    // Damage of 90 over 3 attacks gives 30 for each. The lower bound of 1 keeps an attack count of
    // 0 from dividing by zero.
    strike.damage = m_BuildingController->CalculateDamage(strike.isCritical) / std::max(1, m_Data->attackCount);
    strike.Land();
}

void Unit::NextAttack() {
    // The count is compared before it is lowered: from 3, the calls see 3, 2 and 1, and the third
    // is the last. A count of 0 still ends after one attack.
    const bool wasLast = m_RemainAttackCount-- <= 1;
    // A plane that reaches the end of its path leaves its attack by dying.
    if (m_State == State::Fever || m_State == State::Die) return;
    if (wasLast) return AfterLastAttack();
    // During a pause the unit goes back to Move, where UpdateMove holds it in place. Once the
    // pause ends it is still at its last point, so it arrives again and attacks.
    ChangeState(IsPaused() ? State::Move : State::Attack);
}

void Unit::AddDieCallback(Callback callback) {
    m_DieCallbacks.push_back(std::move(callback));
}

void Unit::OnDieStateEnter() {
    EffectManager::Instance().UnitDieEffect(Position());
    // A callback must not add another to this same unit, since a growing vector would invalidate
    // the loop.
    for (const Callback& callback : m_DieCallbacks) callback();
}

void Unit::AttachBuffEffect() {
    if (!IsActive() || m_State == State::Die) return;
    // The former effect is let go first, so that no more than one follows the unit.
    DetachBuffEffect();
    m_BuffEffect = EffectManager::Instance().UnitBuffEffect();
    if (!m_BuffEffect) return;
    m_BuffEffect->Get<FollowTargetTransform>()->target = Object();
    m_BuffEffect->SetPosition(Position());
    m_BuffEffect->SetLocalScale(effectSizeMultiplier);
}

void Unit::DetachBuffEffect() {
    // The reference is cleared at once, so a second call, such as the one from OnDisabled after a
    // death, does nothing.
    const Ref<SceneObject> effect = std::exchange(m_BuffEffect, nullptr);
    // Its pool may have taken it back and given it to another unit.
    if (effect && effect->Get<FollowTargetTransform>()->target.Get() == &Object()) effect->SetActive(false);
}
