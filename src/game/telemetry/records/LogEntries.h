#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/support/JsonLine.h"

/// An amount of something, in a list of a log record.
struct LogTypeCount {
    std::string type;
    int64_t cnt = 0;

    JsonLine ToJson() const { return JsonLine().Add("type", type).Add("cnt", cnt); }
};

/// An owned card or artifact.
struct LogInvenItem {
    std::string id;
    int64_t cnt = 0;
    std::string grade;
    std::string type;
    int64_t lv = 0;

    JsonLine ToJson() const;
};

/// An owned hero.
struct LogPetItem {
    std::string id;
    int64_t cnt = 0;
    int64_t lv = 0;
    std::string fieldid;

    JsonLine ToJson() const;
};

/// A card, hero or building that takes part in a battle.
struct LogEquipItem {
    std::string equiptype;
    std::string itemequippart;
    std::string slotid;
    std::string itemtype;
    std::string itemid;
    std::string itemgrade;
    int64_t itemlevel = 0;

    JsonLine ToJson() const;
};

/// Something that a battle paid out.
struct LogRewardItem {
    int64_t category = 0;
    std::string type;
    std::string id;
    double cnt = 0;
    std::string rewardpositiontype = "inevntory";

    JsonLine ToJson() const;
};

/// The equipment list of a record. What is not owned is left out; a free deck slot keeps its number.
struct LogEquipment : std::vector<LogEquipItem> {
    void AddCards(const std::vector<std::string>& deck);
    void AddHero(std::string_view heroID);
    void AddBuildings(std::string_view cityID);
    /// The dungeon's deck and hero during a run, else the current city's; then the current city's buildings.
    void AddCurrent();
};
