#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/OrderedMap.h"

struct DungeonData;

/// Where a run of one dungeon stands.
struct DungenSet {
    std::string DungeonID;
    std::string CityID;
    int Level = 1;
    int MonsterIdex = 0;
};

/// The developer's choice of dungeons whose saved level `Dungeon::CheatMaxLevel` raises to the top. 0 to 2 index the
/// fixed list of `Dungeon::k_CheatDungeons`.
enum class MovieDungeon { None = -2, ALL = -1, Mon_Wed_Friday = 0, Tue_Thu_Satuday = 1, Sunday = 2 };

/// The movie dungeon run in progress. It lives for the process and is never saved.
class Dungeon {
public:
    static inline bool isDungeon = false;
    /// The dungeon of the current or last run.
    static std::string dungeonID;
    /// Stands in for the current city during a run.
    static std::string cityID;
    /// A run was left, and the next city start has not handled that yet.
    static inline bool isAfterDungeon = false;
    /// The last clear granted or raised a costume.
    static inline bool gainCostume = false;
    static inline OrderedMap<std::string, DungenSet> dungeonSets;

    // The developer's cheats, never saved.
    static constexpr std::string_view k_CheatDungeons[] = {"FullAssault", "OstrelIsland", "TorvanaxSkarv"};
    /// The weekday that the list of open dungeons follows while `cheatAllWeekOpen` is set.
    /// The local weekday when first asked, until one is set.
    static DayOfWeek debugWeek();
    static void SetDebugWeek(DayOfWeek weekday) { m_DebugWeek = weekday; }
    static inline MovieDungeon debugMaxLevelSelectDungeon = MovieDungeon::None;
    /// Every dungeon counts as open.
    static inline bool cheatAllWeekOpen = false;
    /// No dungeon counts as open; wins over `cheatAllWeekOpen`.
    static inline bool cheatAllWeekClose = false;
    /// Raises the saved level of the dungeons of `debugMaxLevelSelectDungeon` to each one's highest. Saves nothing.
    static void CheatMaxLevel();

    /// The row of `dungeonID`.
    static const DungeonData& data();
    /// Back to the state at launch, with no run. The sets stay, as they follow the tables.
    static void ResetRun();

    static void ClearDungeonSet();
    static void AddDungeonSet(std::string_view id, std::string_view city);
    static bool IsContainsDungenFromSet();
    /// A copy of the current set, or a default one.
    static DungenSet GetDungenSet();

    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);
    static int GetCurrentMonsterIdx();
    static void IncreaseMonsterIdx();
    static void ResetMonsterIdx();
    static std::string GetCurrentCity();
    static bool isDungeonLastMonster();

    /// Dungeons open by the local weekday.
    static bool IsDungeonOpened(std::string_view id, DateTime utc);
    static std::vector<std::string> FindOpenedDungeonList(DateTime utc);

    /// Put the current dungeon's saved buffs into the stat table and take them out again.
    static void ApplyBuffs();
    static void FinishBuffs();

private:
    static inline std::optional<DayOfWeek> m_DebugWeek;
};
