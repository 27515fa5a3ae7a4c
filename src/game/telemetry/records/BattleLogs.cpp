/*
 * Builds the records for the start and end of a timed fight, and passes stage remarks on. Level,
 * combat power and boost are read from the save while the JSON is built, so they show the state at
 * sending. The end record can also take over the rewards collected in LogTempManager.
 */
#include "game/telemetry/records/BattleLogs.h"

#include "game/platform/Zib.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/telemetry/LogTempManager.h"

namespace {

std::string CombatPower() {
    const auto city = Save().currentCity();
    return (city ? city->dps : NumberSet()).ToString();
}

int BoostLevel() {
    const auto city = Save().currentCity();
    return city ? city->boostLevel : 0;
}

}  // namespace

// The goal value is the dungeon's level during a run and 1 in any other fight.
JsonLine UserDungeonStartLog::ToJson() const {
    return JsonLine()
        .Add("actionid", actionid)
        .Add("combatpower", CombatPower())
        .Add("dungeonstarttype", dungeonstarttype)
        .Add("dungeontype", dungeontype)
        .Add("fieldid", FieldID())
        .Add("goaltype", "timeattack")
        .Add("goalvalue", Dungeon::isDungeon ? Dungeon::GetCurrentLevel() : 1)
        .Add("userlevel", UserLevel())
        .Add("levelresetcnt", LevelResetCount())
        .Add("adboostlevel", BoostLevel())
        .Add("itemequiparray", itemequiparray);
}

// Call it before SendLog, which clears the same list, and while Dungeon::isDungeon still tells the
// mode of the fight, since that flag picks the list.
void UserDungeonEndLog::ApplyRewardArray() {
    LogTempManager& pending = LogTempManager::Instance();
    rewardarray.insert(rewardarray.end(), pending.modeRewards().begin(), pending.modeRewards().end());
    pending.FlushModeAll();
}

JsonLine UserDungeonEndLog::ToJson() const {
    return JsonLine()
        .Add("dungeonclear", dungeonclear)
        .Add("dungeonendtype", dungeonendtype)
        .Add("dungeonresult", dungeonresult)
        .Add("dungeontype", dungeontype)
        .Add("elapsedtime", elapsedtime)
        .Add("recordarray", recordarray)
        .Add("exp", Save().exp())
        .Add("fieldid", fieldid.value_or(FieldID()))
        .Add("subfieldid", subfieldid.value_or(SubFieldID()))
        .Add("userlevel", UserLevel())
        .Add("levelresetcnt", LevelResetCount())
        .Add("actionid", actionid)
        .Add("combatpower", CombatPower())
        .Add("rewardarray", rewardarray)
        .Add("adboostlevel", BoostLevel())
        .Add("itemequiparray", itemequiparray);
}

// Goes to Zib directly, without the keepsLogs check of Send, and does not use ToJson.
void StageLog::SendLog() {
    Zib::Instance().SendStageLog(Save().stage(), comment);
}
