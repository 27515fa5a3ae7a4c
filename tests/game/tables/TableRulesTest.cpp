/*
 * Runs FindTableFaults over the game's sheets, whole or with a deliberate mistake in them, and
 * checks what it reports. FaultsOf flattens each fault into one line of text, and the tests look
 * for parts of these lines. The unedited sheets must give no line at all, so whatever an edited
 * set reports comes from its edit.
 */
#include "game/tables/TableRules.h"
#include "tests/game/tables/EditedSheets.h"

namespace {

using namespace testing;

std::vector<std::string> FaultsOf(const EditedSheets& sheets) {
    std::vector<std::string> lines;
    for (const TableFault& fault : FindTableFaults(sheets.Parse())) {
        // Sheet, row and problem become "Buildings Main: the target...", so a case can match the
        // place, the problem or both.
        lines.push_back(fault.sheet + " " + fault.row + ": " + fault.problem);
    }
    return lines;
}

TEST(TableRules, TheShippedSheetsKeepThem) {
    EXPECT_THAT(FaultsOf(EditedSheets()), IsEmpty());
}

TEST(TableRules, EachBrokenRuleIsFound) {
    // Column 0 is the row's own key: writing "Stagemax" there renames the row, and the rule then
    // misses "StageMax".
    const struct {
        const char *sheet, *row;
        size_t column;
        const char *value, *fault;
    } cases[] = {
        {"Constants", "Sequence_StagePerBoss", 1, "0.5", "Sequence_StagePerBoss: must be at least 1"},
        {"Constants", "StageMax", 0, "Stagemax", "StageMax: the game needs"},
        {"Etc", "specialStageDaysOfWeek", 1, "0,1,2,3,4,5,5", "all seven weekdays"},
        {"Waves", "1", 2, "Nessie", "no monster \"Nessie\""},
        {"Buildings", "Main", 8, "All", "Buildings Main: the target"},
        {"Buildings", "Main", 1, "Torvanax", "must end in \"_1\""},
        {"BuildingUpgrade", "2", 3, "1", "BuildingUpgrade 2"},
        {"BuildingBoost", "Main_Boost3", 6, "True", "Main_Boost3: exactly the fourth"},
        {"Units", "Tank_3", 1, "Battery", "TankDepot: it needs a unit"},
        {"KaijuCardEvolution", "Card_Torvanax", 1, "2", "first step must start at level 1"},
        {"CardLevelExp", "1", 1, "1", "at least 2 exp"},
        {"Artifacts", "Artifact_19_Tokyobadge", 5, "CoinIncrease", "no formula reads"},
        {"Costumes", "OperatorNirelle", 1, "1", "a row for level 0"},
        {"Dungeons", "OstrelIsland", 20, "", "three monsters and three scales"},
        {"Missions", "Mission_KillBoss_1", 3, "5", "Tokyo_New: fewer than four mission types"},
    };
    for (const auto& [sheet, row, column, value, fault] : cases) {
        // Each case edits a new set of sheets, so mistakes do not add up. Contains leaves room for
        // further faults, since one cell can break several rules.
        EXPECT_THAT(FaultsOf(EditedSheets().SetCell(sheet, row, column, value)), Contains(HasSubstr(fault)));
    }
}

TEST(TableRules, APlayableCityNeedsItsMainBuildingAndItsWaves) {
    const auto faults = FaultsOf(
        EditedSheets().Replace("BuildingOrder", "1|Tokyo_New|Barracks|1|2").Replace("Waves", "1|Moon|Skitter|"));
    // Every playable city is held to it, each under its own name, and nothing else is wrong.
    EXPECT_THAT(faults, Each(AnyOf(HasSubstr("it has no \"Main\""), HasSubstr("it uses waves but has none"))));
    // Each also holds for an empty list, so this second check is what proves that the faults were
    // found.
    EXPECT_THAT(faults,
                IsSupersetOf({HasSubstr("Tokyo_New: it has no \"Main\""), HasSubstr("Tokyo_New: it uses waves"),
                              HasSubstr("London_New: it has no \"Main\""), HasSubstr("London_New: it uses waves")}));
}

}  // namespace
