/*
 * Loads the single body of a boss, title monster or dungeon enemy. StartLoading writes the chosen
 * ID to Monster at once, then LoadAssetCoro fetches the prefab, connects the body to Monster and
 * raises onSpawnComplete. TorvanaxLoader changes only how the ID is chosen. Unload relies on
 * loadedAssetBundleName, so it must run before the next load overwrites that name.
 */
#include "game/battle/spawn/MonsterLoader.h"

#include "engine/markup/Template.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/monster/EnemyColorChanger.h"
#include "game/battle/monster/HitArea.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/core/StringUtils.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/StageRules.h"

DEFINE_COMPONENT(MonsterLoader)
DEFINE_COMPONENT(TorvanaxLoader)

namespace {
std::shared_ptr<CitySave> LoadedCity(std::string_view cityID) {
    // The order matters: hasInstance must pass before Save() is called.
    const bool isReady = GameData::Instance().isLoaded() && SaveData::hasInstance() && Save().isLoaded();
    return isReady ? Save().GetCity(cityID) : nullptr;
}
}  // namespace

std::string MonsterLoader::SelectBossID(std::string_view cityID) {
    const auto city = LoadedCity(cityID);
    // The leading :: selects the free function; the plain name would find this one-argument member
    // instead.
    return city ? ::SelectBossID(city->data(), city->bossIndex) : std::string();
}

std::string MonsterLoader::SelectTorvanaxID(std::string_view cityID) {
    const auto city = LoadedCity(cityID);
    return city ? ::SelectTorvanaxID(city->data(), city->torvanaxIndex) : std::string();
}

std::string MonsterLoader::GetDungeonMonsterID() {
    // An index outside the list, including a negative one that the cast turns into a huge number,
    // makes at throw.
    return Dungeon::data().monsterIDList.at(static_cast<size_t>(Dungeon::GetCurrentMonsterIdx()));
}

bool MonsterLoader::IsKnown(std::string_view monsterID) {
    return GameData::Instance().monsters.contains(monsterID);
}

std::string MonsterLoader::GetMonsterID() const {
    return IsKnown(Save().nextBossID()) ? Save().nextBossID() : SelectBossID(Save().currentCityID());
}

std::string TorvanaxLoader::GetMonsterID() const {
    return IsKnown(Save().nextTorvanaxID()) ? Save().nextTorvanaxID() : SelectTorvanaxID(Save().currentCityID());
}

void MonsterLoader::Load() {
    const std::string id = GetMonsterID();
    StartLoading(id, BundleOf(id));
}

void MonsterLoader::Load_Dungeon() {
    const std::string id = GetDungeonMonsterID();
    // Here the whole ID names the bundle: "Brinemaw_Red" gives "brinemaw_red", where Load would
    // give "brinemaw".
    StartLoading(id, ToLower(id));
}

void MonsterLoader::StartLoading(const std::string& monsterID, std::string bundleName) {
    loadedAssetBundleName = std::move(bundleName);
    Monster::Instance().monsterID = monsterID;
    StartRoutine(LoadAssetCoro(monsterID));
}

Routine MonsterLoader::LoadAssetCoro(std::string assetName) {
    Asset<Template> model;
    // There is no limit on attempts. Each failure waits for the player to close the popup, then
    // requests the bundle again; only a model or CancelLoad ends the loop.
    while (!model) {
        co_await AssetBundleLoader::LoadAssetBundle(loadedAssetBundleName);
        model = AssetBundleLoader::LoadAsset<Template>(loadedAssetBundleName, assetName);
        if (!model) co_await ShowLoadErrorCoro();
    }

    const Ref<HitArea> body = Instantiate<HitArea>(model, &Object());
    Monster& monster = Monster::Instance();
    monster.SetHitArea(body->GetHitArea());
    monster.SetWeakPointTransforms(body->weakPointTransforms);
    monster.colorChangers = {body->Get<EnemyColorChanger>()};
    // Raised last, so that listeners already find the hit area, weak points and colour changer in
    // place.
    MonsterSpawner::Instance().onSpawnComplete.Raise();
}

void MonsterLoader::Unload() {
    // The bodies go before the bundle whose assets they were made from.
    RemoveBodies();
    UnloadBundles();
}

void MonsterLoader::UnloadBundles() {
    AssetBundleLoader::UnloadLoadedAssetbundle(loadedAssetBundleName);
}
