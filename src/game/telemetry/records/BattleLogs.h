#pragma once

#include "game/telemetry/records/IAnalyticsSendLog.h"
#include "game/telemetry/records/LogEntries.h"

/// A fight against the clock has begun: a boss, a dungeon run or an event stage.
class UserDungeonStartLog : public IAnalyticsSendLog {
public:
    LogText actionid;
    LogText dungeonstarttype;
    LogText dungeontype;
    LogEquipment itemequiparray;

    void ApplyItemEquipArray() { itemequiparray.AddCurrent(); }
    void SendLog() override { SendAndFlush("User_DungeonStart"); }

private:
    JsonLine ToJson() const override;
};

/// Such a fight has ended.
class UserDungeonEndLog : public IAnalyticsSendLog {
public:
    LogText dungeonclear;
    LogText dungeonendtype;
    /// "1" cleared, "0" failed.
    LogText dungeonresult;
    LogText dungeontype;
    int64_t elapsedtime = 0;
    std::vector<LogTypeCount> recordarray;
    /// These two are the current city and its stage unless they are set.
    LogText fieldid;
    LogText subfieldid;
    LogText actionid;
    std::vector<LogRewardItem> rewardarray;
    LogEquipment itemequiparray;

    void ApplyItemEquipArray() { itemequiparray.AddCurrent(); }
    /// Moves the rewards that are pending in LogTempManager into this record.
    void ApplyRewardArray();
    void SendLog() override { SendAndFlush("User_DungeonEnd"); }

private:
    JsonLine ToJson() const override;
};

/// A remark about the current stage.
class StageLog : public IAnalyticsSendLog {
public:
    std::string comment;

    void SendLog() override;

private:
    JsonLine ToJson() const override { return JsonLine(); }
};
