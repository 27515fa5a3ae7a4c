#pragma once

#include "game/telemetry/records/IAnalyticsSendLog.h"
#include "game/telemetry/records/LogEntries.h"

/// The words of an equipment change.
struct EquipChangeTypes {
    static constexpr const char* changeType_equip = "1";
    static constexpr const char* changeType_unequip = "2";
    static constexpr const char* changeType_update = "3";
    static constexpr const char* playType_stage = "stage";
    static constexpr const char* playType_dungeon = "dungeon";
    static constexpr const char* Unknown = "Unknown";
};

/// The deck or the hero of a city or a dungeon has changed. An empty `dungeonId` means the city's.
class UserItemEquipChange : public IAnalyticsSendLog {
public:
    LogText actionid;
    LogEquipment equipchangeaft;
    LogEquipment equipchangebef;
    LogText equipchangetype;
    LogText fieldid;
    LogText subfieldid;
    LogText dungontype;
    LogText fieldidcategory;
    LogEquipment itemequiparray;

    /// `category` is a play type, and `stageId` the city or the dungeon.
    void SetPlayStageInfo(std::string_view category, std::string_view stageId);
    void UpdateCard(const std::vector<std::string>& before, const std::vector<std::string>& after,
                    std::string_view targetCity, std::string_view dungeonId);
    void UpdateSupport(std::string_view beforeHero, std::string_view afterHero, std::string_view targetCity,
                       std::string_view dungeonId);

    void SendLog() override { SendAndFlush("ItemEquipChange"); }

private:
    struct Loadout {
        std::vector<std::string> deck;
        std::string heroID;
    };

    static Loadout LoadoutOf(std::string_view cityID, std::string_view dungeonId);
    void SetLists(const Loadout& before, const Loadout& after, std::string_view targetCity);
    JsonLine ToJson() const override;
};
