#pragma once

#include <cstdint>
#include <string>

#include "game/core/DateTime.h"
#include "game/core/NumberSet.h"
#include "game/core/OrderedMap.h"
#include "game/state/records/DailyResetSave.h"
#include "game/state/records/SpecialStageSave.h"

/// The wallet, the player's level and mana, the current city and the daily timers. SaveData changes them.
struct CoreSave {
    CoreSave();

    NumberSet coin;
    /// Every coin ever earned.
    NumberSet accumulCoin;
    int64_t rodadPaid = 0;
    int64_t rodadBonus = 0;
    int64_t exp = 0;
    int64_t level = 1;
    int64_t timeShard = 0;
    /// Rescued, and not yet moved to the Moon.
    int64_t survivor = 0;
    /// Citizens free to be sent to an area.
    int64_t settler = 0;
    int64_t totalCitizen = 0;
    int64_t moonstone = 0;
    int maxMana;
    float curMana = 0;
    std::string currentCityID;
    int64_t powder = 0;
    std::string uid;
    DailyResetSave daily;
    OrderedMap<std::string, DateTime> expireTimes;
    int64_t lastArtifactCost = 0;
    SpecialStageSave specialStage;
    int ticket = 0;
    std::string currentCostumeID;
    DateTime ticketReceiveTime;
};

/// Offerwall currency that waits to be turned into premium currency.
struct WqzNetSave {
    int balance = 0;
};

/// What is remembered for one run only.
struct TempSave {
    bool hasSayHello = false;
};
