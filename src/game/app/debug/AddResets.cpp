/*
 * Registers debug entries that put saved progress, shop limits, missions and timers back, and that
 * bend the opening days of the movie dungeon. Time limits are reset by writing a moment to the
 * save, either the smallest possible one or one close to the present, rather than by a separate
 * flag. Most of the state lives in `Save()` and is written right after the change; the dungeon
 * overrides are static members of `Dungeon` that last for the run.
 */
#include "engine/core/OptionRegistry.h"
#include "game/app/SceneLoader.h"
#include "game/app/debug/DebugOptions.h"
#include "game/app/debug/EnumChoices.h"
#include "game/core/DateTime.h"
#include "game/core/MetaData.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

using namespace debug_entry;

namespace {
constexpr int k_TicketsPerPress = 10;
constexpr double k_SoonSeconds = 5;

// The choices of `MovieDungeon`, whose values start at -2.
constexpr int k_FirstMovieDungeon = static_cast<int>(MovieDungeon::None);
// Entry 0 belongs to the first enumerator, so a value of -2 is entry 0 and a value of 0 is entry
// 2. The names must stay in the order of the values, without gaps.
const std::vector<std::string> k_MovieDungeonNames{"None", "ALL", "Mon_Wed_Friday", "Tue_Thu_Satuday", "Sunday"};
constexpr int k_DaysInWeek = 7;

void OpenSpecialStage(double inSeconds) {
    SpecialStageSave& special = Save().specialStage();
    // Server and client time get the same moment, so the two cannot disagree about the opening.
    // With 0 seconds it is open from now on, with 60 a minute later.
    special.openTimeUtcServer = special.openTimeUtcClient = DateTime::UtcNow().AddSeconds(inSeconds);
    // Takes back an earlier clear as well, so the stage opens as not yet beaten.
    special.clear = false;
    Save().SaveCore();
}

void AddReset(OptionRegistry& registry) {
    AddAction(registry, "Reset", "ResetGame", [] {
        Save().ResetSave();
        // The scene change comes after the reset, so the scene starts from the reset save.
        SceneLoader::Instance().GotoInGameInstantly();
    });
    AddAction(registry, "Reset", "ResetFreeCardPack", [] {
        // The smallest time lies before any present moment, so the wait counts as over.
        Save().SetExpireTime(MetaData::k_Shop_ProductID_CardPack_Supply, DateTime::MinValue());
        Save().SaveCore();
    });
    AddAction(registry, "Reset", "ResetTodayCard", [] {
        Save().shop().today.Reset();
        Save().SaveShop();
    });
    AddAction(registry, "Reset", "ResetDaily", [] {
        Save().daily().Expire();
        Save().SaveCore();
    });
    AddAction(registry, "Reset", "ResetPackage", [] {
        // Puts only these two records back to their defaults; the rest of the shop, such as
        // today's cards, is left as it is.
        Save().shop().limited = {};
        Save().shop().monthlyLimited = {};
        Save().SaveShop();
    });
    AddAction(registry, "Reset", "ResetSpecialStage", [] {
        Save().specialStage().Reset();
        Save().SaveCore();
    });
    AddAction(registry, "Reset", "OpenSpecialStageNow", [] { OpenSpecialStage(0); });
    AddAction(registry, "Reset", "OpenSpecialStageInOneMinute", [] { OpenSpecialStage(60); });
    AddAction(registry, "Reset", "ResetHeros", [] {
        // Walks the ids rather than the heroes themselves, because each step removes one from the
        // collection.
        for (const std::string& id : Save().GetHeros().keys()) Save().RemoveHero(id);
    });
    AddAction(registry, "Reset", "ResetHeroDontShowToday", [] {
        for (const auto& [id, product] : GameData::Instance().shopProducts) {
            // Only the first product of this category gets its expiry reset, and the loop ends
            // there. Without such a product nothing is saved.
            if (product->category != MetaData::k_Shop_Category_HeroPackage) continue;
            Save().SetExpireTime(id, DateTime::MinValue());
            Save().SaveCore();
            return;
        }
    });
    AddAction(registry, "Reset", "ResetMission", [] {
        CitySave& city = *Save().currentCity();
        // The old missions must go first, or the loop would add a full set on top of them.
        city.RemoveAllMissions();
        for (int count = 0; count < CitySave::k_MissionCount; ++count) city.AddRandomMission();
        Save().SaveCities();
    });
    AddAction(registry, "Reset", "ResetCloudTooltip", [] {
        Save().ClearUseTimeOption(MetaData::k_PlayerTimeOptions_CloudTiptime);
        Save().SaveUseTimeOptions();
    });
}

void AddMovieDungeon(OptionRegistry& registry) {
    AddAction(registry, "MovieDungeon", "ResetMovieDungeonTicket", [] {
        Save().ResetTicket();
        Save().SaveCore();
    });
    AddAction(registry, "MovieDungeon", "IncreaseTicket", [] {
        Save().IncreaseTicket(k_TicketsPerPress);
        Save().SaveCore();
    });
    AddChoice(
        registry, "MovieDungeon", "MovieDungeonMaxLevel", k_MovieDungeonNames,
        [] { return static_cast<int>(Dungeon::debugMaxLevelSelectDungeon) - k_FirstMovieDungeon; },
        [](int index) {
            // Turns the list position back into the value: with a first value of -2, entry 3
            // becomes 1. The choice is stored before the next call, which takes no argument.
            Dungeon::debugMaxLevelSelectDungeon = static_cast<MovieDungeon>(index + k_FirstMovieDungeon);
            Dungeon::CheatMaxLevel();
        });
    // Here the value serves as the list position without an offset, which needs days numbered from
    // 0 to 6.
    AddChoice(
        registry, "MovieDungeon", "OpenWeek", EnumNamesOf<DayOfWeek>(k_DaysInWeek),
        [] { return static_cast<int>(Dungeon::debugWeek()); },
        [](int index) { Dungeon::SetDebugWeek(static_cast<DayOfWeek>(index)); });
    AddToggle(
        registry, "MovieDungeon", "weekOpenAllWeekWeeks", [] { return Dungeon::cheatAllWeekOpen; },
        [](bool on) {
            Dungeon::cheatAllWeekOpen = on;
            // Open and closed exclude each other, so switching one on switches the other off.
            // Switching one off leaves the other alone, and with both off neither override
            // applies.
            if (on) Dungeon::cheatAllWeekClose = false;
        });
    AddToggle(
        registry, "MovieDungeon", "CloseAllWeeks", [] { return Dungeon::cheatAllWeekClose; },
        [](bool on) {
            Dungeon::cheatAllWeekClose = on;
            if (on) Dungeon::cheatAllWeekOpen = false;
        });
}

void AddFreeCardPack(OptionRegistry& registry) {
    // Wraps an edit of the free pack's record into a callback that passes the time of the press
    // and saves the shop afterwards. The edits below therefore only set their one field.
    const auto change = [](auto edit) {
        return [edit] {
            edit(Save().shop().free, DateTime::UtcNow());
            Save().SaveShop();
        };
    };
    // Leaves five seconds on the delay instead of none, so the moment it runs out can be watched.
    AddAction(registry, "FreeCardPack", "PurchasedDelayReset",
              change([](FreeShopSave& free, DateTime now) { free.expiretime = now.AddSeconds(k_SoonSeconds); }));
    // Moves the reset a full day into the past, so it is already due.
    AddAction(registry, "FreeCardPack", "TodayPurchasedTimeReset",
              change([](FreeShopSave& free, DateTime now) { free.resetPurchasedtime = now.AddDays(-1); }));
    AddAction(registry, "FreeCardPack", "TodayPurchasedTimeReset5Second", change([](FreeShopSave& free, DateTime now) {
                  free.resetPurchasedtime = now.AddSeconds(k_SoonSeconds);
              }));
    AddAction(registry, "FreeCardPack", "TodayPurchasedCntReset",
              change([](FreeShopSave& free, DateTime) { free.purchasedCount = 0; }));
    AddAction(registry, "FreeCardPack", "IncreaseTodayPurchasedCnt", change([](FreeShopSave& free, DateTime) {
                  const int most = GameData::ConstantInt(MetaData::k_ConstantID_FreeCardPackDayPurchaseMax);
                  // Counts up and starts over: with a maximum of 3 the presses give 1, 2, 0. With
                  // a maximum of 1 the count stays 0.
                  free.purchasedCount = free.purchasedCount + 1 >= most ? 0 : free.purchasedCount + 1;
              }));
}
}  // namespace

void DebugOptions::AddResets(OptionRegistry& registry) {
    AddReset(registry);
    AddMovieDungeon(registry);
    AddFreeCardPack(registry);
}
