/*
 * Tests the game tables once loaded: texts and their language, boosts and grades, tag checking and
 * the stage rules. The tables live in one shared instance, so the fixture resets it around each
 * test. The fixture is also the rules host that supplies the language, so a test switches language
 * by setting a member and loading the texts again. Tables come from the shipped sheets, from
 * edited ones or straight from a test.
 */
#include "game/core/RulesHost.h"
#include "game/tables/GameData.h"
#include "game/tables/StageRules.h"
#include "tests/game/tables/EditedSheets.h"

namespace {

using namespace testing;

class GameDataTest : public Test, protected RulesHost {
protected:
    GameDataTest() {
        RulesHost::Install(this);
        data = GameData();
    }

    ~GameDataTest() override {
        data = GameData();
        // The host is the fixture itself, so it must be uninstalled before it is destroyed.
        RulesHost::Install(nullptr);
    }

    GameLanguage language() const override { return currentLanguage; }

    // A reference, so assigning to it overwrites the shared instance.
    GameData& data = GameData::Instance();
    GameLanguage currentLanguage = GameLanguage::English;
};

TEST_F(GameDataTest, BootTextsStandInUntilTheSheetHasTheId) {
    data.Init("Ok\tBoot OK\nWait\tPlease wait");
    EXPECT_EQ(data.GetText("Ok"), "Boot OK");
    EXPECT_EQ(ToGameText("Ok"), "");

    data.ParseData(ShippedSheets());
    // Once the tables are loaded, a second call does nothing: a source without sheets would
    // otherwise throw.
    data.ParseData(SheetsIn(nullptr));
    EXPECT_EQ(ToGameText("Ok"), "OK");
    EXPECT_EQ(ToGameText("Wait"), "Please wait");
    EXPECT_EQ(ToGameText("Unheard"), "");
}

TEST_F(GameDataTest, AFailedLoadCanBeTriedAgainAndHeldRowsOutliveIt) {
    EXPECT_THROW(data.ParseData(EditedSheets().Remove("Costumes").source()), SheetError);
    EXPECT_FALSE(data.isLoaded());
    // The failed load had already filled in the cities. The row held here stays readable after the
    // tables are cleared and loaded anew.
    const auto tokyo = data.cities.at("Tokyo_New");

    data.InitData();
    data.ParseData(ShippedSheets());
    EXPECT_TRUE(data.isLoaded());
    EXPECT_EQ(tokyo->buildingOrderList, data.cities.at("Tokyo_New")->buildingOrderList);
}

TEST_F(GameDataTest, TextsChangeLanguageOnlyWhenTheNewOnesArrive) {
    data.ParseData(ShippedSheets());
    currentLanguage = GameLanguage::Spanish;
    // Neither a source without texts nor a repeated key may disturb the English texts in use.
    EXPECT_THROW(data.ParseData_TextOnly(SheetsIn(nullptr)), SheetError);
    EXPECT_THROW(data.ParseData_TextOnly(EditedSheets().Append("Text", "Ok|Twice").source()), SheetError);
    EXPECT_EQ(data.GetText("City_Tokyo"), "Tokyo");

    data.ParseData_TextOnly(ShippedSheets());
    EXPECT_EQ(data.GetText("City_Tokyo"), "Tokio");
}

TEST_F(GameDataTest, BoostsAndGradesOfABuilding) {
    // B comes first in the sheet but needs 20 against A's 10, so the order of boosts follows the
    // third column, not the row order.
    data.ParseData(EditedSheets().Replace("BuildingBoost", "B|Main|20||2|1|False\nA|Main|10||1500|1|False").source());
    EXPECT_EQ(data.GetNextBoostID("Main", ""), "A");
    EXPECT_EQ(data.GetNextBoostID("Main", "A"), "B");
    EXPECT_EQ(data.GetNextBoostID("Main", "B"), "");
    EXPECT_EQ(data.GetNextBoostID("Battery", ""), "");
    EXPECT_EQ(data.boosts.at("A")->GetDescText(), data.GetText("BoostMultiply") + "1,500.0");
    // Grades count from 0 while text IDs count from 1. A grade past the end, such as 7, gives the
    // last of the three units.
    EXPECT_EQ(data.GetBuildingGradeName("Main", 2), data.text.at("Building_Main_3"));
    EXPECT_EQ(data.GetGradeUnitID("Main", 7), "Trooper_3");
    EXPECT_EQ(data.GetGradeUnitID("Battery", 0), "");
}

TEST_F(GameDataTest, SkillAndRankTexts) {
    // The English cell of Rank is blank, so the English ordinals are built in code, while Korean
    // fills in its pattern.
    const auto sheets = EditedSheets().Replace("Text", "Skill_Boss|Boss +{0}|\nSkillTarget_AirUnit|Air\nRank||{0}위");
    data.ParseData(sheets.source());
    EXPECT_EQ(data.GetSkillEffectText("BossDamage", 1234.5f), "Boss +1,235");
    EXPECT_EQ(data.GetSkillTargetText("Damage", "AirUnit"), "Air ");
    EXPECT_EQ(data.GetSkillTargetText("Damage", ""), " ");
    EXPECT_EQ(data.GetSkillTargetText("TimeShard", "AirUnit"), "");

    for (const char* rank : {"0", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "22nd", "23rd", "112th"}) {
        // stoi stops at the first letter, so one literal is both input and expected text. 11, 13
        // and 112 take "th" despite their last digit.
        EXPECT_EQ(data.GetRankText(std::stoi(rank)), rank);
    }
    currentLanguage = GameLanguage::Korean;
    data.ParseData_TextOnly(sheets.source());
    EXPECT_EQ(data.GetRankText(2), "2위");
}

TEST_F(GameDataTest, ValidateTagSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b><color=#fff>a</color></b>", ""}, {"a < b", "꺽쇠 짝 안맞음. < 1개, > 0개"},
        {"a</b>", "열지 않고 닫은 태그: b"},  {"<b><i>a</b></i>", "태그 짝이 안맞음. 열린태그: i, 닫는태그: b"},
        {"<br/>", "안닫힌 태그: br"},
    };
    // A blank expected reason marks a valid text. The self-closing form is refused as an unclosed
    // tag.
    for (const auto& [text, expected] : cases) {
        std::string reason;
        EXPECT_EQ(GameData::ValidateTag(text, reason), *expected == '\0') << text;
        EXPECT_EQ(reason, expected);
    }
}

TEST_F(GameDataTest, AStageFactorScalesWhatWasAccumulatedButNotLaterGrowth) {
    data.constants = {{"MonsterHP_Default", 10}, {"MonsterHP_Base", 2}};
    const CityData city{.bossMonsterIDList = {"A", "B", "C"}, .stageHpMultiplies = {{2, 3.0f}}};
    EXPECT_EQ(CalculateAccumulateHP(city, 0).ToDouble(), 0);
    EXPECT_EQ(CalculateAccumulateHP(city, 2).ToDouble(), 40 * 3);
    // The factor of 3 at stage 2 turns the 40 gathered so far into 120. Stage 3 then adds a plain
    // 40, not another 120.
    EXPECT_EQ(CalculateAccumulateHP(city, 3).ToDouble(), 40 * 3 + 40);
    EXPECT_EQ(SelectBossID(city, 7), "B");
    EXPECT_EQ(SelectTorvanaxID(city, 0), "");
}

TEST_F(GameDataTest, TheShippedHpCurveStaysFiniteUpToTheLastStage) {
    data.ParseData(ShippedSheets());
    const CityData& tokyo = *data.cities.at("Tokyo_New");
    NumberSet hp;
    for (int stage = 1; stage <= GameData::ConstantInt("StageMax"); ++stage) {
        // Each stage builds on the result of the one before, so the loop has to begin at 1 and
        // skip nothing.
        hp = CalculateHP(tokyo, stage, hp);
        // Dividing first means that only the ratio must fit a double. An infinite or NaN ratio
        // fails the bounds below.
        const double overPlainCurve = (hp / GetStageBaseHP(stage)).ToDouble();
        // The highest hump is the stage-30 boss, where the first defeat comes: 8 times the curve.
        ASSERT_THAT(overPlainCurve, AllOf(Gt(0.9), Lt(8.5))) << "stage " << stage;
    }
}

}  // namespace
