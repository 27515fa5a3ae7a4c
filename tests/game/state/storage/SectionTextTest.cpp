/*
 * Pins down the text form of save sections and what reading makes of damaged text. Written text is
 * compared character by character, since key names, key order and number forms belong to the
 * format. Reading ends in one of three outcomes: Whole, PartsLeftOut when a field or entry was
 * dropped and the rest loaded, or Unreadable when the text is no section and the target keeps its
 * values. Amounts out of range are a separate matter: they are pulled to a limit and still count
 * as Whole.
 */
#include <cmath>

#include <fmt/format.h>

#include "game/state/storage/SectionText.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

using SectionTextTest = RulesTest;

TEST_F(SectionTextTest, ACityIsWrittenInItsFixedForm) {
    const auto city = std::make_shared<CitySave>();
    city->cityID = "Oslo";
    city->phase = CitySave::Phase::Open;
    // A float that must come out as 1.1, not as the longer digits it has when widened to double.
    city->monsterHP = NumberSet(1.1f, 2);
    city->kaijuCardIDList = {"", "Card", ""};
    city->lastActionTime = DateTime::UtcNow().AddSeconds(0.25);
    city->boostReceived = true;
    // Has no key in the expected text: this value is not saved.
    city->dps = 99;
    RecordMap<CitySave> cities{{"Oslo", city}};

    // The last two keys end in a space, which is part of the stored name, so tidying them would
    // break the match with existing text. The time is in UTC, nine hours behind the fixture's
    // local noon.
    EXPECT_EQ(SerializeObject(&cities),
              R"({"Oslo":{"cityID":"Oslo","phase":2,"stage":0,"isTorvanaxReady":false,"isTorvanaxSpawn":false,)"
              R"("monsterHP":{"number":1.1,"notation":2},"kaijuCardIDList":["","Card",""],"buildings":{},)"
              R"("nextBossID":"","nextTorvanaxID":"","lastBuildingID":"","lastActionTime":"2024-05-15T03:00:00.25Z",)"
              R"("defeat":false,"waveIndex":0,"bossIndex":0,"torvanaxIndex":0,)"
              R"("dpsExceptCardEffect":{"number":0.0,"notation":0},"missions":{},"boostLevel":0,)"
              R"("supportingMoneyReceived ":false,"boostReceived ":true}})");
}

TEST_F(SectionTextTest, OddKeysAndNullsAreKept) {
    LoginBonusSave bonus{3, DateTime::Now()};
    // The key ends in a tab, written as an escape. A local time carries its offset, whereas the
    // unset time below has no zone at all.
    EXPECT_EQ(SerializeObject(&bonus), R"({"stampIndex":3,"lastStampTime\t":"2024-05-15T12:00:00+09:00"})");
    ShopSave shop;
    EXPECT_THAT(SerializeObject(&shop), HasSubstr(R"("today":{"cardId":null,"expireTime":"0001-01-01T00:00:00",)"));
    // Number keys become quoted strings and keep their insertion order, 12 before 3.
    OrderedMap<int, int> counts{{12, 1}, {3, 2}};
    EXPECT_EQ(SerializeObject(&counts), R"({"12":1,"3":2})");
}

TEST_F(SectionTextTest, AbsentKeysReadAsZeroRatherThanAsANewGame) {
    CoreSave core;
    core.powder = 7;
    // The powder of 7 set beforehand is overwritten with 0 because its key is absent. A null
    // "daily" and an unknown key are no loss, so the outcome is still Whole, and the daily part
    // stays usable at level 1.
    EXPECT_EQ(DeserializeObject(&core, R"({"exp":5000000000,"daily":null,"unknown":[1]})"), ReadOutcome::Whole);
    EXPECT_EQ(core.exp, 5'000'000'000);
    EXPECT_EQ(core.maxMana, 0);
    EXPECT_EQ(core.powder, 0);
    EXPECT_EQ(core.uid, "");
    EXPECT_EQ(core.daily.autoClick().level(), 1);
}

TEST_F(SectionTextTest, AFieldThatCannotBeReadTakesItsDefaultAndTheRestLoads) {
    // Besides wrong types, these sit just past a limit: 9223372036854775808 is one more than a
    // signed 64-bit integer holds, 2147483648 one more than a 32-bit one, 1e300 is too large for a
    // float and 1e999 for a double.
    for (const char* field :
         {R"("exp":"1")", R"("exp":1.5)", R"("exp":null)", R"("exp":9223372036854775808)", R"("exp":1e999)",
          R"("maxMana":2147483648)", R"("curMana":1e300)", R"("ticketReceiveTime":"yesterday")",
          R"("coin":{"number":"many"})", R"("daily":5)", R"("expireTimes":[])"}) {
        CoreSave core;
        // The bad field stands between two good ones, so reading must go on after it. Doubled
        // braces are fmt's way to write one brace.
        const std::string text = fmt::format(R"({{"moonstone":12,{},"uid":"mine"}})", field);
        EXPECT_EQ(DeserializeObject(&core, text), ReadOutcome::PartsLeftOut) << field;
        EXPECT_EQ(core.moonstone, 12) << field;
        EXPECT_EQ(core.uid, "mine") << field;
        EXPECT_EQ(core.exp, 0) << field;
        EXPECT_EQ(core.coin, NumberSet()) << field;
    }
    RecordMap<CitySave> cities;
    EXPECT_EQ(DeserializeObject(&cities, R"({"Oslo":{"stage":"nine","boostLevel":3}})"), ReadOutcome::PartsLeftOut);
    EXPECT_EQ(cities.at("Oslo")->boostLevel, 3);
}

TEST_F(SectionTextTest, TextThatIsNoSectionLeavesItUnchanged) {
    // Balanced brackets, but 100,000 levels deep: the reader has to give up on the depth before it
    // uses up the stack.
    const std::string tooDeep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"y":1})";
    for (const std::string& text : std::vector<std::string>{R"({"exp":1,)", "[]", "7", R"("text")", tooDeep}) {
        CoreSave core;
        core.exp = 42;
        EXPECT_EQ(DeserializeObject(&core, text), ReadOutcome::Unreadable) << text.substr(0, 60);
        EXPECT_EQ(core.exp, 42) << text.substr(0, 60);
    }
}

TEST_F(SectionTextTest, AbsurdAmountsAreBroughtWithinWhatPlayCanReach) {
    Tables().constants["StageMax"] = 500;
    Tables().levelRewards.clear();
    // The highest key sets the level cap, so two rows are enough to allow levels 1 to 60.
    Tables().levelRewards[1] = Row(LevelRewardData{});
    Tables().levelRewards[60] = Row(LevelRewardData{});
    struct Case {
        const char* text;
        int64_t level;
        int64_t gems;
        NumberSet coin;
    };
    // Negative gems and coins become zero, so -1 paid and 3 bonus make 3. An oversized notation is
    // held at the largest one, with its sign kept.
    for (const auto& [text, level, gems, coin] : std::initializer_list<Case>{
             {R"({"level":-5,"rodadPaid":-1,"rodadBonus":3,"coin":{"number":-2.0,"notation":1}})", 1, 3, {}},
             {R"({"level":99999,"coin":{"number":5.0,"notation":2147483648}})", 60, 0,
              NumberSet::FromStored(5, NumberSet::MaxValue().notation)},
             {R"({"level":7,"rodadPaid":4,"coin":{"number":5.0,"notation":-99999999999}})", 7, 4,
              NumberSet::FromStored(5, -NumberSet::MaxValue().notation)},
         }) {
        CoreSave core;
        EXPECT_EQ(DeserializeObject(&core, text), ReadOutcome::Whole) << text;
        EXPECT_EQ(core.level, level) << text;
        EXPECT_EQ(core.rodadPaid + core.rodadBonus, gems) << text;
        EXPECT_EQ(core.coin, coin) << text;
    }
    RecordMap<CitySave> cities;
    DeserializeObject(&cities, R"({"Low":{"stage":-5},"High":{"stage":9999},"Mid":{"stage":42}})");
    EXPECT_EQ(cities.at("Low")->stage, 1);
    EXPECT_EQ(cities.at("High")->stage, 500);
    EXPECT_EQ(cities.at("Mid")->stage, 42);
}

TEST_F(SectionTextTest, NothingToReadIsNoFailure) {
    for (const char* text : {"", "null"}) {
        // A bare null leaves the list as it was, unlike an absent key inside a section, which
        // reads as zero.
        std::vector<int> levels{4};
        EXPECT_EQ(DeserializeObject(&levels, text), ReadOutcome::Whole);
        EXPECT_THAT(levels, ElementsAre(4));
    }
}

TEST_F(SectionTextTest, OnlyTheNearestEntryIsDropped) {
    RecordMap<CitySave> cities;
    // A building with an unknown boost goes alone, and its city stays. Entries that are no object,
    // null included, are dropped from the map itself.
    EXPECT_EQ(DeserializeObject(&cities, R"({
        "Bad": 5, "Null": null,
        "Good": {"stage": 9, "buildings": {"Gone": {"boostIDList": ["NoSuchBoost"]}, "Main": {"level": 2}}}})"),
              ReadOutcome::PartsLeftOut);
    ASSERT_THAT(cities.keys(), ElementsAre("Good"));
    EXPECT_THAT(cities.at("Good")->buildings.keys(), ElementsAre("Main"));

    Tables().kaijuCards["Known"] = Row(KaijuCardData{});
    RecordMap<KaijuCardSave> cards;
    // A card stays only if the card table has a row for its ID, so the retired and the nameless
    // one both go.
    DeserializeObject(&cards, R"({"Retired":{"cardID":"Retired"},"Known":{"cardID":"Known"},"Nameless":{}})");
    EXPECT_THAT(cards.keys(), ElementsAre("Known"));
}

TEST_F(SectionTextTest, NumbersThatJsonLacksSurvive) {
    CoreSave core;
    // Dividing by zero yields infinity here. JSON has no literal for it or for NaN, so the writer
    // needs a form that its own reader accepts.
    core.coin = NumberSet(5) / NumberSet(0);
    core.accumulCoin = -core.coin;
    core.curMana = std::nanf("");
    core.moonstone = 12;

    CoreSave read;
    ASSERT_EQ(DeserializeObject(&read, SerializeObject(&core)), ReadOutcome::Whole);
    EXPECT_EQ(read.coin.number, INFINITY);
    EXPECT_EQ(read.accumulCoin.number, -INFINITY);
    EXPECT_TRUE(std::isnan(read.curMana));
    EXPECT_EQ(read.moonstone, 12);
}
