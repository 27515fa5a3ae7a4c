/*
 * Tries the debug cheats for stage, experience, cards and dungeons on a real save and on game
 * tables that the tests alter. Some cheats are static switches in Dungeon, which outlive a test
 * and are therefore reset by the fixture.
 */
#include "engine/core/OptionRegistry.h"
#include "game/app/debug/DebugOptions.h"
#include "game/core/StringUtils.h"
#include "game/state/Dungeon.h"
#include "game/tables/StageRules.h"
#include "tests/support/RulesTest.h"

namespace {

using testing::ElementsAre;

class DebugOptionsTest : public RulesTest {
protected:
    // Without this, a switch set by one test would still hold in the next.
    ~DebugOptionsTest() override {
        Dungeon::isDungeon = false;
        Dungeon::cheatAllWeekOpen = Dungeon::cheatAllWeekClose = false;
        Dungeon::debugMaxLevelSelectDungeon = MovieDungeon::None;
    }

    // The row is copied, changed and put back whole, so only useWave differs from the game's own
    // table.
    static void UseCity(bool useWave) {
        CityData city = *Tables().cities.at(Save().currentCityID());
        city.useWave = useWave;
        Tables().cities[Save().currentCityID()] = Row(city);
    }

    // The order is stage, wave, boss, torvanax, as the expected tuples below have it.
    static auto Indices() {
        return std::tuple(Save().stage(), Save().waveIndex(), Save().bossIndex(), Save().torvanaxIndex());
    }
};

// The lookups depend on whether the city uses waves: stage 11 gives 9, 1 and 0 with waves, stage
// 81 gives 72, 80 and 2 without.
TEST_F(DebugOptionsTest, ChangeStageWritesTheLookupsOfTheStageAndRefusesOneBelowOne) {
    UseCity(true);
    EXPECT_TRUE(DebugOptions::ChangeStage(11));
    EXPECT_EQ(Indices(), std::tuple(11, 9, 1, 0));
    EXPECT_EQ(Save().monsterHP(), CalculateAccumulateHP(Save().currentCity()->data(), 11));

    for (const int below : {0, -3}) EXPECT_FALSE(DebugOptions::ChangeStage(below));
    // A refused change must leave all four values alone, not only the stage.
    EXPECT_EQ(Indices(), std::tuple(11, 9, 1, 0));

    UseCity(false);
    EXPECT_TRUE(DebugOptions::ChangeStage(81));
    EXPECT_EQ(Indices(), std::tuple(81, 72, 80, 2));

    // Within a dungeon the change is refused even for a valid stage.
    Dungeon::isDungeon = true;
    EXPECT_FALSE(DebugOptions::ChangeStage(5));
    EXPECT_EQ(Save().stage(), 81);
}

// The first press stops one point short of the next level and the second crosses the line. The
// second round goes on from the level the first one reached, with 7 points on top.
TEST_F(DebugOptionsTest, TwoPressesOfIncreaseExpLevelUpExactlyOnce) {
    for (const int64_t start : {0, 7}) {
        Save().IncreaseExp(start);
        const int64_t level = Save().level();
        DebugOptions::IncreaseExp();
        EXPECT_EQ(Save().level(), level);
        EXPECT_EQ(Save().exp(), SaveData::GetExpRequiredForNextLevel(level) - 1);
        DebugOptions::IncreaseExp();
        EXPECT_EQ(Save().level(), level + 1);
    }
}

// The card sits in the first slot of the city and the second of a dungeon, so both kinds of deck
// have to be searched.
TEST_F(DebugOptionsTest, RemovingAllCardsEmptiesTheDeckSlotsThatNamedThem) {
    const std::string card = Tables().kaijuCards.keys().front();
    Save().AddKaijuCard(card);
    Save().currentCity()->kaijuCardIDList = {card, "", ""};
    Save().AddDungeon("Pit")->kaijuCardIDList = {"", card, ""};
    // Makes sure that the card really is in use, or the checks after the removal would prove
    // nothing.
    ASSERT_THAT(Save().GetDispatchedKaijuCards(), testing::Contains(card));

    Save().RemoveAllKaijuCards();
    EXPECT_TRUE(Save().GetKaijuCards().empty());
    EXPECT_FALSE(Save().ExistKaijuCardNewMarks());
    EXPECT_THAT(Save().GetDispatchedKaijuCards(), testing::Each(""));
    // The slots are cleared in place: the list keeps its three entries and does not shrink.
    EXPECT_THAT(Save().GetDungeon("Pit")->kaijuCardIDList, ElementsAre("", "", ""));
}

// The open cheat lets any dungeon be entered, but the list of open ones still follows the debug
// day: Saturday gives none here, Sunday gives TorvanaxSkarv.
TEST_F(DebugOptionsTest, TheWeekCheatsOpenOrCloseDungeonsAndTheLevelCheatRaisesOnlyItsChoice) {
    Tables().dungeons = {{"FullAssault", Row(DungeonData{.dayOfWeekList = {DayOfWeek::Monday}, .maxLevel = 5})},
                         {"OstrelIsland", Row(DungeonData{.dayOfWeekList = {DayOfWeek::Tuesday}, .maxLevel = 6})},
                         {"TorvanaxSkarv", Row(DungeonData{.dayOfWeekList = {DayOfWeek::Sunday}, .maxLevel = 7})}};
    const DateTime now = DateTime::UtcNow();
    Dungeon::cheatAllWeekOpen = true;
    Dungeon::SetDebugWeek(DayOfWeek::Saturday);
    EXPECT_TRUE(Dungeon::IsDungeonOpened("OstrelIsland", now));
    EXPECT_THAT(Dungeon::FindOpenedDungeonList(now), ElementsAre());
    Dungeon::SetDebugWeek(DayOfWeek::Sunday);
    EXPECT_THAT(Dungeon::FindOpenedDungeonList(now), ElementsAre("TorvanaxSkarv"));
    // The open cheat is still on, so this also shows that closing wins over opening.
    Dungeon::cheatAllWeekClose = true;
    EXPECT_FALSE(Dungeon::IsDungeonOpened("OstrelIsland", now));
    EXPECT_THAT(Dungeon::FindOpenedDungeonList(now), ElementsAre());

    // Levels come in the order of the table's keys, which puts OstrelIsland second.
    const auto levels = [] {
        std::vector<int> levels;
        for (const std::string& id : Tables().dungeons.keys()) levels.push_back(Save().GetDungeon(id)->level);
        return levels;
    };
    const auto before = levels();
    // With no dungeon chosen, the cheat changes nothing.
    Dungeon::CheatMaxLevel();
    EXPECT_EQ(levels(), before);
    Dungeon::debugMaxLevelSelectDungeon = MovieDungeon::Tue_Thu_Satuday;
    Dungeon::CheatMaxLevel();
    // Only the second dungeon rises, to its own maximum of 6; with ALL each one reaches its own,
    // 5, 6 and 7.
    EXPECT_EQ(levels(), (std::vector{before[0], 6, before[2]}));
    Dungeon::debugMaxLevelSelectDungeon = MovieDungeon::ALL;
    Dungeon::CheatMaxLevel();
    EXPECT_THAT(levels(), ElementsAre(5, 6, 7));
}

// A new option without a text under "Debug_" and its name fails here.
TEST_F(DebugOptionsTest, EveryEntryHasALabelInTheGamesTexts) {
    DebugOptions::Install();
    const OptionRegistry& registry = OptionRegistry::Current();
    for (const std::string& category : registry.Categories()) {
        for (const Option* option : registry.InCategory(category)) {
            EXPECT_FALSE(ToGameText("Debug_" + option->name).empty()) << option->name;
        }
    }
}

}  // namespace
