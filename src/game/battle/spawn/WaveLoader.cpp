/*
 * Loads a wave's templates and places their bodies in the slots of a formation, one every k_Period
 * seconds. Both entry points store the IDs in m_MonsterIDs and start a routine, which waits for
 * LoadTemplatesCoro to fill loadedAssets. A normal wave picks its formation by how many templates
 * loaded, while the tutorial has a fixed one. Complete then sets the hit area and reports the
 * spawn, once the last body stands.
 */
#include "game/battle/spawn/WaveLoader.h"

#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/monster/EnemyColorChanger.h"
#include "game/battle/monster/HitArea.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/state/SaveData.h"
#include "game/tables/records/CityData.h"
#include "game/ui/sorting/SortingOrderOnceChild.h"

DEFINE_COMPONENT(WaveLoader)

std::vector<std::string> WaveLoader::SelectMonsters() {
    const auto& waves = Save().currentCity()->data().wavesList;
    // The index wraps around: with 3 waves, index 7 gives wave 1. The max avoids a division by
    // zero on an empty list, for which at then throws.
    return waves.at(static_cast<size_t>(Save().waveIndex()) % std::max<size_t>(waves.size(), 1));
}

const WaveLoader::FormationInfo& WaveLoader::SelectFormation(int monsterCount) const {
    // Larger waves share the last entry: with 4 entries, 2 bodies take entry 1 and 6 bodies take
    // entry 3. The count must be at least 1, since 0 would wrap to a huge index and make at throw.
    return formationInfoList.at(std::min(static_cast<size_t>(monsterCount), formationInfoList.size()) - 1);
}

void WaveLoader::LoadList(std::vector<std::string> monsterIDList) {
    m_MonsterIDs = std::move(monsterIDList);
    StartRoutine(LoadAssets());
}

void WaveLoader::LoadTutorial() {
    m_MonsterIDs = tutorialMonsterIDList;
    StartRoutine(LoadAssets_Tutorial());
}

Routine WaveLoader::LoadAssets() {
    co_await LoadTemplatesCoro();
    // Counts what loaded, not what was asked for: if one of 5 templates fails, the formation for 4
    // is used.
    const int count = static_cast<int>(loadedAssets.size());
    const FormationInfo& formation = SelectFormation(count);
    const Ref<SceneObject> slots = formation.formationTransform;

    Monster::Instance().colorChangers.clear();
    // Bodies beyond the last slot are not placed.
    for (int index = 0; index < std::min(count, slots->ChildCount()); ++index) {
        const Ref<SceneObject> body = PlaceBody(loadedAssets[index], slots->Child(index));
        Monster::Instance().colorChangers.push_back(body->Get<EnemyColorChanger>());
        co_await Seconds(k_Period);
    }
    Complete(formation);
}

Routine WaveLoader::LoadAssets_Tutorial() {
    co_await LoadTemplatesCoro();
    const int last = static_cast<int>(loadedAssets.size()) - 1;
    const Ref<SceneObject> slots = tutorialFormationInfo.formationTransform;

    for (int index = 0; index < slots->ChildCount(); ++index) {
        // Slots beyond the list repeat its last model: 2 models in 5 slots give 0, 1, 1, 1, 1.
        // LoadTemplatesCoro guarantees one template, so last is never negative.
        PlaceBody(loadedAssets[std::min(index, last)], slots->Child(index));
        co_await Seconds(k_Period);
    }
    Complete(tutorialFormationInfo);
}

Routine WaveLoader::LoadTemplatesCoro() {
    loadedAssets.clear();
    while (loadedAssets.empty()) {
        loadedAssetBundleNames.clear();
        // Iterates over a copy, because LoadList may replace m_MonsterIDs while this loop is
        // suspended. A retry follows only when every template failed; a partial wave goes ahead.
        for (const std::vector<std::string> ids = m_MonsterIDs; const std::string& id : ids) co_await LoadAssetCoro(id);
        if (loadedAssets.empty()) co_await ShowLoadErrorCoro();
    }
}

Routine WaveLoader::LoadAssetCoro(std::string assetName) {
    const std::string bundle = BundleOf(assetName);
    // Recorded before the wait, so that an unload after a cancelled load still covers this bundle.
    // Two monsters of one species list it twice, which matches their two load calls.
    loadedAssetBundleNames.push_back(bundle);
    co_await AssetBundleLoader::LoadAssetBundle(bundle);
    if (auto model = AssetBundleLoader::LoadAsset<Template>(bundle, assetName)) loadedAssets.push_back(model);
}

Ref<SceneObject> WaveLoader::PlaceBody(const Asset<Template>& model, const SceneObject& slot) {
    const Ref<SceneObject> body = Instantiate(model, &Object());
    body->SetPosition(slot.Position());
    body->SetLocalScale(slot.LocalScale());
    body->Get<SortingOrderOnceChild>()->SortingOrder();
    return body;
}

void WaveLoader::Complete(const FormationInfo& formation) {
    // The boxes are stored relative to the formation, so they are converted with its transform
    // before Monster gets them.
    Monster::Instance().SetHitArea(BoxesInWorld(formation.hitBoundList, *formation.formationTransform));
    MonsterSpawner::Instance().onSpawnComplete.Raise();
}

void WaveLoader::Unload() {
    RemoveBodies();
    UnloadBundles();
}

void WaveLoader::UnloadBundles() {
    for (const std::string& bundle : loadedAssetBundleNames) AssetBundleLoader::UnloadLoadedAssetbundle(bundle);
}
