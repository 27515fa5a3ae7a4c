/*
 * Defines two checks on the objects of the game's content, both reporting through Findings with
 * the object's location. One wants a fence's Appear and Disappear clips to finish with their
 * completion events. The other walks the template fields of an effect manager and wants them set
 * and, but for two fence prefabs, listed in the pool on the same object.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/ObjectPool.h"
#include "game/battle/monster/GateFence.h"
#include "game/stage_events/effects/EffectManager.h"
#include "tools/check_content/Check.h"

namespace {

// Looks at the last event alone: the right action followed by another event fails, as do an
// unknown state and a clip without events.
bool EndsIn(const Animation& animation, std::string_view stateName, std::string_view action) {
    const int state = animation.FindState(stateName);
    if (state < 0) return false;
    const std::vector<ClipEvent>& events = animation.states[state].clip.events;
    return !events.empty() && events.back().action == action;
}

// A site gets its price tag, and a fence goes back to its pool, only when these events come.
const ObjectCheck k_Fence([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    if (!object.Get<GateFence>()) return;
    const auto animator = object.Get<Animator>();
    if (!animator || !animator->animation || !EndsIn(*animator->animation, "Appear", "AnimEvent_AppearComplete") ||
        !EndsIn(*animator->animation, "Disappear", "AnimEvent_DisappearComplete")) {
        findings.Add(location, "a fence's Appear and Disappear must each report their end");
    }
});

// An effect without a pool would silently never show.
const ObjectCheck k_Pools([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    const auto effects = object.Get<EffectManager>();
    if (!effects) return;
    const auto pool = object.Get<ObjectPool>();
    for (const Field& field : effects->Type().fields) {
        const auto* prefab = effects->FindField<Asset<Template>>(field.name);
        if (!prefab) continue;
        // Compares the addresses of the fields, not the prefabs in them, so the exemption stays
        // with these two members. They must still be set.
        const bool needsPool = prefab != &effects->gradeUpFenceSmall && prefab != &effects->gradeUpFenceBig;
        if (*prefab && (!needsPool || (pool && pool->ContainsPresetEntryList(*prefab)))) continue;
        findings.Add(location, fmt::format("{} is not set, or not in the pool", field.name));
    }
});

}  // namespace
