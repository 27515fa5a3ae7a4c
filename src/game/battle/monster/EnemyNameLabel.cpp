/*
 * Rewrites the name whenever the monster's HP is set, then raises onNewEnemy. A giant goes by its
 * own ID, anything else by the species in the loaded wave.
 */
#include "game/battle/monster/EnemyNameLabel.h"

#include "engine/ui/Text.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/spawn/MonsterSpawner.h"
#include "game/battle/spawn/WaveLoader.h"
#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(EnemyNameLabel)

namespace {
// An ID without a row in the table gives an empty name.
std::string NameOf(std::string_view monsterID) {
    const auto row = GameData::Instance().monsters.GetOrDefault(monsterID);
    return row ? ToGameText(row->nameTextID) : std::string();
}
}  // namespace

void EnemyNameLabel::OnStarted() {
    Events().onMonsterSetHP.Add(this, &EnemyNameLabel::ShowName);
}

void EnemyNameLabel::ShowName() {
    const Monster& monster = Monster::Instance();
    nameText->SetText(monster.isGiant() ? NameOf(monster.monsterID) : WaveName());
    onNewEnemy.Raise();
}

std::string EnemyNameLabel::WaveName() const {
    const std::vector<std::string>& ids = MonsterSpawner::Instance().waveLoader->monsterIDs();
    // {A, A, A} holds A 3 times out of 3 and is one species; {A, B, A} holds it 2 times out of 3
    // and is mixed. An empty list also counts as mixed, and testing that first keeps front()
    // valid.
    const bool isOneSpecies = !ids.empty() && std::ranges::count(ids, ids.front()) == std::ssize(ids);
    return isOneSpecies ? FormatGameText(swarmTextID, NameOf(ids.front())) : ToGameText(mixedSwarmTextID);
}
