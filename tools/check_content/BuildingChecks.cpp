// Whatever buildings, units and projectiles wait for does happen.

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/markup/Template.h"
#include "engine/scene/ObjectPool.h"
#include "game/battle/buildings/BuildingControllerAttack.h"
#include "game/battle/buildings/BuildingControllerUnit.h"
#include "game/battle/buildings/FireEvent.h"
#include "game/battle/units/PlaneUnit.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/ProjectileUnit.h"
#include "game/city/BuildingManager.h"
#include "game/city/Construction.h"
#include "game/tables/GameData.h"
#include "tools/check_content/Check.h"

namespace {
// Throws when `holds` is false, which ends the running check, so the lines after a call can rely
// on what it required. The throw becomes a finding in the Attempt around the check.
template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> complaint, Arguments&&... arguments) {
    if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Arguments>(arguments)...));
}

const Animation& AnimationOf(const SceneObject& object) {
    const auto animator = object.Get<Animator>();
    Require(animator && animator->animation, "{} needs an animator", object.Name());
    return *animator->animation;
}

const AnimationState& StateOf(const SceneObject& object, std::string_view name) {
    const Animation& animation = AnimationOf(object);
    const int index = animation.FindState(name);
    // This must come before the indexing: a negative index cast to size_t would point far outside
    // the list.
    Require(index >= 0, "the animation {} needs a state {}", animation.name, name);
    return animation.states[static_cast<size_t>(index)];
}

/// Null when the state does not end by itself.
const Transition* EndOf(const AnimationState& state) {
    // Only a transition without conditions counts, as one that has them may leave the state
    // waiting at its end.
    const auto end = std::ranges::find_if(state.transitions,
                                          [](const Transition& way) { return way.atEnd && way.conditions.empty(); });
    return end == state.transitions.end() ? nullptr : &*end;
}

// Fails on a missing call and on a repeated one.
void RequireCall(const AnimationState& state, std::string_view action) {
    Require(std::ranges::count(state.clip.events, action, &ClipEvent::action) == 1, "the state {} must call {} once",
            state.name, action);
}

void RequireEndWith(const AnimationState& state, std::string_view behaviour) {
    Require(EndOf(state) && std::ranges::count(state.behaviours, behaviour) == 1,
            "the state {} must have {} and come to an end", state.name, behaviour);
}

// Tests an object once for each component that waits on its animation. The first fault throws, so
// one object reports one fault per run.
const ObjectCheck k_AnimationsReportBack([](const Content&, Findings&, const std::string&, SceneObject& object) {
    if (object.Get<Unit>()) {
        // Compares the position and not just the name, because Unit refers to this state by its
        // number.
        Require(AnimationOf(object).FindState("Attack") == Unit::k_AttackClip, "a unit's second state is its Attack");
        RequireCall(StateOf(object, "Attack"), "AnimEvent_Attack");
        RequireEndWith(StateOf(object, "Attack"), "UnitAttackBehaviour");
        RequireEndWith(StateOf(object, "Die"), "UnitDieBehaviour");
    }
    if (object.Get<Projectile>()) {
        // The end must exist before its target is read, hence the order of the two tests in the
        // next line.
        const Transition* end = EndOf(StateOf(object, "Active"));
        Require(end && end->target == Transition::k_Hide, "a projectile's state Active must end by hiding it");
    }
    if (object.Get<Construction>()) {
        RequireCall(StateOf(object, "Appear"), "AnimEvent_AppearComplete");
        RequireCall(StateOf(object, "Open"), "AnimEvent_FinishConstruct");
    }
    if (object.Get<FireEvent>()) RequireCall(StateOf(object, "Deactive"), "AnimEvent_Destroy");
});

const ObjectCheck k_TurretsFireAtEveryGrade([](const Content&, Findings&, const std::string&, SceneObject& object) {
    const auto turret = object.Get<BuildingControllerAttack>();
    if (!turret) return;
    // There may be more effects than grades, but not fewer: with three grade sprites, two effects
    // fail and four pass.
    Require(turret->attackEffects.size() >= turret->buildingGradeSprites.size(), "every grade needs an attack effect");
    for (const AttackEffect& effect : turret->attackEffects) {
        Require(effect.damageCount > 0, "an attack needs at least one hit");
        // An effect without the flag passes whatever its projectile and the turret's speed are.
        Require(!effect.hasProjectile || (effect.projectile && turret->projectileEffectSpeed > 0),
                "hasProjectile needs a projectile and a speed");
    }
});

/// Even for the plane that strays furthest from the path's points.
bool LastSegmentCrossesCircle(const BuildingControllerUnit& building, const PlaneUnit& plane) {
    // Projects the circle's centre onto the line through the last two points, then adds the widest
    // stray of either end to the distance. From (0,0) to (10,0) with the centre at (4,3), `along`
    // is 40 / 100 = 0.4, the nearest point is (4,0) and `miss` is 3. With strays of 1 and 2 the
    // sum is 5, so a targetRadius of 6 passes and one of 5 does not.
    const auto& path = building.pathInfoList;
    if (path.size() < 2) return false;
    const auto &from = path[path.size() - 2], &to = path.back();
    const Vec2 way = to.position - from.position;
    const float along = glm::dot(plane.targetPosition - from.position, way) / glm::dot(way, way);
    const float miss = glm::distance(Lerp(from.position, to.position, along), plane.targetPosition);
    return miss + std::max(from.radius * from.widening, to.radius * to.widening) < plane.targetRadius;
}

// The unit's bundle must be mounted by now, as the templates are looked up by names built from the
// ID: for "Tank" they are "TankUI", "TankGroup" and "Tank".
void CheckUnitKind(const BuildingControllerUnit& building, const std::string& unitID) {
    Assets::Get<Template>(unitID + "UI");
    const Ref<SceneObject> group = InstantiateInactive(Assets::Get<Template>(unitID + "Group"));
    const Ref<SceneObject> unit = InstantiateInactive(Assets::Get<Template>(unitID));
    // Both are destroyed before the first Require, since a throw would skip any clean-up placed
    // after it. The code below still reads their components through the two Refs.
    group->Destroy();
    unit->Destroy();

    const auto pool = group->Get<ObjectPool>();
    Require(pool && pool->ContainsPresetEntryList(Assets::Get<Template>(unitID)), "{0}Group must pool {0}", unitID);
    Require(static_cast<bool>(unit->Get<Unit>()), "{} is no Unit", unitID);
    if (const auto shooter = unit->Get<ProjectileUnit>()) {
        // `pool` can be used freely here, because the Require above has thrown if it is null.
        Require(shooter->projectilePrefab && pool->ContainsPresetEntryList(shooter->projectilePrefab),
                "{}Group must pool its unit's projectile", unitID);
    }
    // Only planes have a circle to reach; other units skip the path test.
    if (const auto plane = unit->Get<PlaneUnit>()) {
        Require(LastSegmentCrossesCircle(building, *plane), "the path's last segment misses the circle of {}", unitID);
    }
}

const ObjectCheck k_UnitsFitTheirBuildings([](const Content& content, Findings& findings, const std::string& location,
                                              SceneObject& object) {
    if (!object.Get<BuildingManager>()) return;
    // Takes each unit building below the city's BuildingManager, and each unit that its row in the
    // tables lists.
    for (const auto& building : object.GetAllInChildren<BuildingControllerUnit>(Search::All)) {
        for (const std::string& unitID : GameData::Instance().buildings.at(building->Object().Name())->unitIDArray) {
            const auto bundle = content.bundles.find(BuildingControllerUnit::GetUnitAssetBundleName(unitID));
            // This throw leaves the whole check, so the remaining units and buildings of the
            // object are not looked at.
            Require(bundle != content.bundles.end(), "there is no bundle for the unit {}", unitID);
            Assets::Mount(bundle->second);
            // Attempt turns a throw into a finding, so the Unmount below still runs and the next
            // unit is checked without this one's bundle.
            findings.Attempt(location, [&] { CheckUnitKind(*building, unitID); });
            Assets::Unmount(bundle->second);
        }
    }
});
}  // namespace
