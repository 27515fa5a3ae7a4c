#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SingletonNoMono.h"
#include "game/telemetry/records/LogEntries.h"

/// Collects the rewards of a fight as they are paid, for the record that is sent at its end.
class LogTempManager : public SingletonNoMono<LogTempManager> {
public:
    std::vector<LogRewardItem> dungeonRewardarray;
    std::vector<LogRewardItem> normalRewardarray;

    void UserDungeonEndLog_AddRewardItem(bool isDungeon, std::string_view type, double value);
    /// The dungeon's list during a run, else the normal one.
    std::vector<LogRewardItem>& modeRewards();
    void FlushModeAll() { modeRewards().clear(); }
    void FlushAll();
};
