/*
 * Checks where a MonsterSpawner and its loaders sit in the scene, and whether a WaveLoader has a
 * usable formation for each size of wave that the cities can ask for. The sizes come from the
 * game's tables, so a larger wave there can make an untouched scene fail.
 */
#include "engine/animation/Animator.h"
#include "engine/markup/Template.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterLoader.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/battle/spawn/WaveLoader.h"
#include "game/tables/GameData.h"
#include "tools/check_content/Check.h"

// The monster counts the animators below it as its bodies, so a loader elsewhere, or an animator that is no body, would
// keep the fight from ever starting.

namespace {

size_t LargestWave() {
    size_t largest = 0;
    for (const auto& [id, city] : GameData::Instance().cities) {
        for (const auto& wave : city->wavesList) largest = std::max(largest, wave.size());
    }
    return largest;
}

// Needs at least one child of the formation's transform for each body, and at least one hit box,
// none of them empty.
bool Holds(const WaveLoader::FormationInfo& formation, size_t bodies) {
    return formation.formationTransform && formation.formationTransform->Children().size() >= bodies &&
           !formation.hitBoundList.empty() && std::ranges::none_of(formation.hitBoundList, &Rect::IsEmpty);
}

const ObjectCheck k_Spawner([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    const auto spawner = object.Get<MonsterSpawner>();
    if (!spawner) return;
    for (const EnemyLoader* loader : std::initializer_list<const EnemyLoader*>{
             spawner->bossLoader.Get(), spawner->torvanaxLoader.Get(), spawner->waveLoader.Get()}) {
        // An unset loader fails too, and the null test keeps the rest from reading it.
        if (loader && loader->Object().Parent() == &object && loader->Object().ChildCount() == 0) continue;
        findings.Add(location, "each loader must be a child of the spawner, with no children of its own");
    }
    const auto monster = object.GetInParents<Monster>();
    if (!monster) {
        findings.Add(location, "the spawner must be inside the monster's object");
    } else if (monster->Object().GetInChildren<Animator>(Search::All)) {
        // The search covers all levels below the monster, not only the spawner's branch.
        findings.Add(location, "nothing inside the monster's object may have an animator, except its bodies");
    }
});

const ObjectCheck k_Waves([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    const auto loader = object.Get<WaveLoader>();
    if (!loader) return;
    const auto& formations = loader->formationInfoList;
    for (size_t bodies = 1; bodies <= LargestWave(); ++bodies) {
        // A wave uses the formation of its own size, or the last one when it is larger. With three
        // formations, waves of 1, 2 and 3 use indexes 0, 1 and 2, and a wave of 5 uses index 2
        // again, which then needs five slots. The empty test comes first because the index would
        // otherwise wrap below 0.
        if (formations.empty() || !Holds(formations[std::min(bodies, formations.size()) - 1], bodies)) {
            findings.Add(location, fmt::format("a wave of {} needs a formation with slots and hit boxes", bodies));
        }
    }
    const auto isKnown = [](const std::string& id) { return GameData::Instance().monsters.contains(id); };
    // all_of is true for an empty list, so emptiness has its own test.
    if (!Holds(loader->tutorialFormationInfo, 1) || loader->tutorialMonsterIDList.empty() ||
        !std::ranges::all_of(loader->tutorialMonsterIDList, isKnown)) {
        findings.Add(location, "the tutorial's wave needs a slot, a hit box and known monsters");
    }
});

}  // namespace
