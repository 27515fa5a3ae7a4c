/*
 * Tests the sheet reader and the table parser on top of it. The reader's tests pass raw text with
 * real tabs, while the parser's tests edit the shipped sheets and parse the whole set, so that
 * links between sheets are checked too. Bad input surfaces as a SheetError, whose message counts
 * rows and columns from 1 although the code indexes them from 0.
 */
#include "tests/game/tables/EditedSheets.h"

namespace {

using namespace testing;

TEST(Sheet, TheFirstRowSetsTheWidthAndEveryLineIsARow) {
    // The final newline opens a fourth, blank row. The short second row is padded to the width of
    // 3, and the surplus cell of the third is out of reach.
    const Sheet sheet("Test", "a\t\tx\\ny\\z\r\nb\r\nc\t1\t2\tsurplus\n");
    ASSERT_EQ(sheet.width(), 3);
    ASSERT_EQ(sheet.height(), 4);
    // A backslash and n in a cell become a line break; a backslash before another letter stays.
    // The carriage return is dropped.
    EXPECT_EQ(sheet.row(0).Text(2), "x\ny\\z");
    EXPECT_EQ(sheet.row(1).Text(0), "b");
    EXPECT_EQ(sheet.row(1).Text(2), "");
    // A padded cell reads as blank text but not as a number.
    EXPECT_THROW(sheet.row(1).Int(2), SheetError);
    EXPECT_THROW(sheet.row(2).Text(3), SheetError);
}

TEST(Sheet, ReadsTypedCellsAndRefusesAnythingElse) {
    // Accepts spaces around a value, a leading plus and mixed case in a Bool. Days count from
    // Monday as 1.
    const Sheet good("Test", " +12 \t-1.5\t tRUE\t1, 3 ,5\t5000000000");
    EXPECT_EQ(good.row(0).Int(0), 12);
    EXPECT_EQ(good.row(0).Float(1), -1.5f);
    EXPECT_TRUE(good.row(0).Bool(2));
    EXPECT_THAT(good.row(0).Days(3), ElementsAre(DayOfWeek::Monday, DayOfWeek::Wednesday, DayOfWeek::Friday));
    EXPECT_EQ(good.row(0).Int64(4), 5'000'000'000);

    // 5000000000 is refused here for its size, although Int64 reads it above.
    for (const char* cell : {"", "1.5", "5000000000", "+-1"})
        EXPECT_THROW(Sheet("", cell).row(0).Int(0), SheetError) << cell;
    // A decimal comma is refused, and so is 1e39, which is past the largest float of about 3.4e38.
    for (const char* cell : {"", "1,5", "nan", "inf", "1e39"})
        EXPECT_THROW(Sheet("", cell).row(0).Float(0), SheetError) << cell;
    for (const char* cell : {"", "7", "1,,2"}) EXPECT_THROW(Sheet("", cell).row(0).Days(0), SheetError) << cell;
    EXPECT_THROW(Sheet("", "1").row(0).Bool(0), SheetError);
}

TEST(TableParser, AnErrorNamesSheetRowAndColumn) {
    // Each case breaks one rule and lists the part of the message that matters. The bracketed text
    // after the row number is the row's first cell, so the blank row made by a trailing newline
    // shows up as "row 2 ()".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Constants", "A|1\nB|one", R"(Sheet "Constants", row 2 (B), column 2: "one" is not a number)"},
        {"Constants", "A|1\nA|2", R"(row 2 (A), column 1: the key "A" is given twice)"},
        {"Constants", "A|1\n", "row 2 (), column 2"},
        {"Torvanax", "1|Atlantis|Torvanax|2", R"(column 2: there is no city "Atlantis")"},
        {"StageHP", "1|Moon|5|2\n2|Moon|5|3", "row 2 (2), column 3"},
        {"BuildingOrder", "1|Moon|Castle|1|2", R"(there is no building "Castle")"},
        {"Buildings", "Main|Name_1|Unit|1|||||Navy", R"("Navy" is not a buff target)"},
        {"Waves", "1|Moon|Skitter", "column 4: the sheet has only 3 columns"},
        {"CardPack", "Pack|||Lottery|1|||||||0|0", "column 7"},
        {"Etc", "a|\nb|", R"(Sheet "Etc": row 3 is missing)"},
    };
    for (const auto& [sheet, rows, message] : cases) {
        EXPECT_THAT([&] { EditedSheets().Replace(sheet, rows).Parse(); },
                    ThrowsMessage<SheetError>(HasSubstr(message)));
    }
    EXPECT_THAT([] { EditedSheets().Remove("Heros").Parse(); },
                ThrowsMessage<SheetError>(HasSubstr("\"Heros\" is missing")));
}

TEST(TableParser, ChildRowsHangOntoTheirCity) {
    // Monsters of a wave are read up to the first blank cell: A and B stay, C behind the gap is
    // dropped, and the second wave is empty. The preview cells set below are treated differently:
    // the blank one is skipped and B after it is kept.
    const GameTables tables = EditedSheets()
                                  .Replace("Waves", "1|Moon|A|B||C\n2|Moon||D")
                                  .SetCell("Cities", "Moon", 24, "A")
                                  .SetCell("Cities", "Moon", 25, "")
                                  .SetCell("Cities", "Moon", 26, "B")
                                  .Parse();
    const CityData& moon = *tables.cities.at("Moon");
    EXPECT_THAT(moon.wavesList, ElementsAre(ElementsAre("A", "B"), IsEmpty()));
    EXPECT_THAT(moon.previewMonsterIDList, ElementsAre("A", "B"));
    EXPECT_THAT(tables.buildings.at("Main")->unitIDArray, ElementsAre("Trooper_1", "Trooper_2", "Trooper_3"));
}

TEST(TableParser, DerivedValues) {
    const GameTables tables =
        EditedSheets()
            .Replace("BuildingBoost", "A|Main|10||2|1|False\nB|Main|30||2|1|False\nC|Main|20||2|1|False")
            .Replace("CardLevelExp", "1|3\n2|5\n3|8")
            .SetCell("Shop", "Product_CardPack_Today", 21, "False")
            .SetCell("Dungeons", "OstrelIsland", 17, "")
            .Replace("DefeatDialogue", "1||5|0|0|Line")
            .Parse();
    // Sorted by the third column, 10, 20 and 30, not by sheet order. The last level of C is
    // therefore 30, where B takes over.
    EXPECT_THAT(tables.boostsPerBuilding.at("Main"),
                ElementsAre(tables.boosts.at("A"), tables.boosts.at("C"), tables.boosts.at("B")));
    EXPECT_EQ(tables.boosts.at("C")->lastLevel, 30);
    EXPECT_EQ(tables.cardLevelExp.at(3)->accumExp, 8);
    // Switching the flag in column 21 off keeps the product out of the table altogether.
    EXPECT_FALSE(tables.shopProducts.contains("Product_CardPack_Today"));
    EXPECT_THAT(tables.dungeons.at("OstrelIsland")->monsterScaleList, IsEmpty());
    // The row gives no last stage, so its range runs up to the largest 32-bit integer.
    EXPECT_EQ(tables.defeatDialogueList[0]->endStage, 2147483647);
    // Steps count from 1, so index 1 holds step 2.
    EXPECT_EQ(tables.kaijuCards.at("Card_Torvanax")->evolutionList.at(1)->step, 2);
    EXPECT_THAT(tables.monsterKaijuCards.at("Brinemaw"), ElementsAre("Card_Brinemaw"));
    // A monster without a card has no entry at all, so look it up with contains before using at.
    EXPECT_FALSE(tables.monsterKaijuCards.contains("Skitter"));
    EXPECT_THAT(tables.cardPackRewards.at("Lottery_Coin")->chances, SizeIs(2));
    EXPECT_THAT(tables.heros.at("Hero_Pellumin66")->effectList, SizeIs(1));
}

}  // namespace
