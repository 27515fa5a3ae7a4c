/*
 * Keeps two reward lists, one for dungeon runs and one for other fights. Payments are appended
 * with a category derived from their type, and the record of a fight's end takes over the list of
 * the current mode. A Reset step empties both.
 */
#include "game/telemetry/LogTempManager.h"

#include "engine/scene/World.h"
#include "game/core/MetaData.h"
#include "game/state/Dungeon.h"

namespace {

const FrameStep k_ResetStep(FramePhase::Reset, [] { LogTempManager::Instance().FlushAll(); });

using Category = MetaData::UserDungeonEndLogCategory;

Category CategoryOf(std::string_view type) {
    if (type == "coin") return Category::category_2;
    if (type == "powder" || type == "moonstone") return Category::category_6;
    if (type == "rodad") return Category::category_7;
    return type == "exp" ? Category::category_8 : Category::category_99;
}

}  // namespace

// The caller's flag picks the list here, while modeRewards goes by Dungeon::isDungeon; rewards
// reach the right record only when the two agree.
void LogTempManager::UserDungeonEndLog_AddRewardItem(bool isDungeon, std::string_view type, double value) {
    (isDungeon ? dungeonRewardarray : normalRewardarray)
        .push_back({.category = static_cast<int64_t>(CategoryOf(type)),
                    .type = std::string(type),
                    .id = std::string(type),
                    .cnt = value});
}

std::vector<LogRewardItem>& LogTempManager::modeRewards() {
    return Dungeon::isDungeon ? dungeonRewardarray : normalRewardarray;
}

void LogTempManager::FlushAll() {
    dungeonRewardarray.clear();
    normalRewardarray.clear();
}
