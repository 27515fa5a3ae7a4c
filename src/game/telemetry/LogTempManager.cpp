#include "game/telemetry/LogTempManager.h"

#include "engine/scene/World.h"
#include "game/state/Dungeon.h"

namespace {

const FrameStep k_ResetStep(FramePhase::Reset, [] { LogTempManager::Instance().FlushAll(); });

int CategoryOf(std::string_view type) {
    if (type == "coin") return 2;
    if (type == "powder" || type == "moonstone") return 6;
    if (type == "rodad") return 7;
    return type == "exp" ? 8 : 10;
}

}  // namespace

void LogTempManager::UserDungeonEndLog_AddRewardItem(bool isDungeon, std::string_view type, double value) {
    (isDungeon ? dungeonRewardarray : normalRewardarray)
        .push_back({.category = CategoryOf(type), .type = std::string(type), .id = std::string(type), .cnt = value});
}

std::vector<LogRewardItem>& LogTempManager::modeRewards() {
    return Dungeon::isDungeon ? dungeonRewardarray : normalRewardarray;
}

void LogTempManager::FlushAll() {
    dungeonRewardarray.clear();
    normalRewardarray.clear();
}
