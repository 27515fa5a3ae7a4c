// Sets up fights, and looks at the enemy.

#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/monster/EnemyColorChanger.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/core/EventManager.h"
#include "game/tables/GameData.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

// Shared by the command and by the enemy.* values, hence the Value::Unavailable when no battle is
// on.
Monster& Enemy() {
    if (!Monster::hasInstance()) throw Value::Unavailable("there is no battle");
    return Monster::Instance();
}

/// What the hub has said since `enemy watch`.
std::string& Story() {
    // Static, as the listeners that Watch adds keep appending to it long after the command has
    // returned.
    static std::string story;
    return story;
}

void Watch() {
    Story().clear();
    // The exchange stores the present enemy and hands back the one watched before. If they are the
    // same, its listeners are already in place and clearing the story was enough: adding them
    // again would write each word twice.
    if (static Ref<Monster> watched; std::exchange(watched, Enemy()).Get() == &Enemy()) return;
    const auto tell = [](auto& event, const char* word) {
        // Single spaces part the words and none leads, so three events read as "hp rise ready".
        event.Add([word] { Story() += Story().empty() ? std::string(word) : std::string(" ") + word; });
    };
    EventManager& hub = Events();
    tell(hub.onMonsterSetHP, "hp");
    tell(hub.onMonsterAppearStart, "rise");
    tell(hub.onMonsterAppearComplete, "ready");
    tell(hub.onMonsterChangeHP, "hit");
    tell(hub.onIncreaseCoin, "coins");
    tell(hub.onMonsterZeroHP, "zero");
    tell(hub.onMonsterDieStart, "fall");
    tell(hub.onMonsterDieComplete, "gone");
    tell(hub.onChangeStage, "stage");
}

/// Makes this the city's only wave, and sends it.
void SendWave(Arguments& arguments) {
    std::vector<std::string> ids;
    // The list lives in the loop's init statement, so the text outlasts the words split from it.
    for (const std::string list = arguments.TakeRest(); const auto id : SplitWords(list)) ids.emplace_back(id);
    auto city = std::make_shared<CityData>(LoadedSave().currentCity()->data());
    // One wave that holds all the ids: `wave a b` sends a and b together, not one after the other.
    // The edit is made on a new CityData, which then takes the city's place in the table.
    city->wavesList = {ids};
    GameData::Instance().cities[LoadedSave().currentCityID()] = city;
    // A stage that divides evenly by stagePerBoss() is a boss's, so it is stepped past first. At
    // 10 stages per boss, stage 20 would be left and stage 21 kept.
    if (LoadedSave().stage() % MonsterSpawner::stagePerBoss() == 0) LoadedSave().IncreaseStage();
    MonsterSpawner::Instance().Spawn();
}

void SendBoss(Arguments& arguments) {
    LoadedSave().SetNextBossID(arguments.TakeText("a monster"));
    // The first stage that counts as a boss's, whatever stage the city had reached. Both the boss
    // and the stage must be set before Spawn reads them.
    LoadedSave().SetStage(MonsterSpawner::stagePerBoss());
    MonsterSpawner::Instance().Spawn();
}

void Direct(Playthrough& play, Arguments& arguments) {
    // Fetched before any word is read, so every form of the command needs a battle, even those
    // that only touch the save.
    Monster& enemy = Enemy();
    if (arguments.Accept("watch")) {
        Watch();
    } else if (arguments.Accept("wave")) {
        SendWave(arguments);
    } else if (arguments.Accept("boss")) {
        SendBoss(arguments);
    } else if (arguments.Accept("hp")) {
        LoadedSave().SetMonsterHP(arguments.TakeNumber("an amount"));
    } else if (arguments.Accept("attack")) {
        arguments.TakeCount("1 or 2") == 1 ? enemy.Attack() : enemy.Attack2();
    } else {
        arguments.Require("hit");
        // The share is of full health, not of what is left: 0.25 on an enemy of 200 HP deals 50,
        // even if it is down to 60.
        enemy.TakeDamage(enemy.maxHealth * NumberSet(arguments.TakeNumber("a share of its HP")), false);
    }
    play.RunFrames();
}

void SetBundlesReachable(Playthrough& play, Arguments& arguments) {
    if (arguments.Accept("lost")) {
        AssetBundleLoader::Init();
    } else {
        arguments.Require("found");
        // The download runs as a routine on the enemy, so `found` needs a battle while `lost` does
        // not.
        Enemy().StartRoutine(AssetBundleLoader::DownloadManifest(false));
    }
    play.RunSeconds(0.1);
}

const Command k_Enemy(
    "enemy", "wave ID... | boss ID | hp AMOUNT | hit SHARE | attack 1|2 | watch",
    "Sends an enemy, sets the HP of those to come, hits it, makes it strike, or restarts enemy.story.", &Direct);
const Command k_Bundles("bundles", "lost | found", "Makes every bundle fail to load, or load again.",
                        &SetBundlesReachable);

const Value k_Kind("enemy.kind", [] { return Enemy().monsterType; });
const Value k_Id("enemy.id", [] { return Enemy().monsterID; });
const Value k_Hittable("enemy.hittable", [] { return Enemy().IsHittable(); });
const Value k_Bodies("enemy.bodies",
                     [] { return static_cast<int>(Enemy().Object().GetAllInChildren<EnemyColorChanger>().size()); });
const Value k_Share("enemy.share", [] { return (Enemy().damageable->currentHealth() / Enemy().maxHealth).ToDouble(); });
// Does not go through Enemy(), so the story can still be read once the battle is gone.
const Value k_Story("enemy.story", [] { return Story(); });

}  // namespace
