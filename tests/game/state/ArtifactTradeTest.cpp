/*
 * Checks the trade in artifacts: drawing, levelling up and destroying them, with what each costs
 * and what a refusal leaves untouched. The fixture sets round cost constants and leaves just two
 * artifacts in the tables, so prices can be worked out by hand. Draws cost 10 and then 20 time
 * shards, level-ups 4 and then 8. A failed trade answers with an empty id, false or no value, and
 * takes nothing.
 */
#include "game/core/MetaData.h"
#include "game/state/ArtifactTrade.h"
#include "tests/support/RulesTest.h"

namespace {

class ArtifactTradeTest : public RulesTest {
protected:
    ArtifactTradeTest() {
        // The first entry spells out its pair type, which lets the others be written as plain
        // braces.
        for (const auto& [key, value] : {std::pair("ArtifactLotsCostBase", 10.0),
                                         {"ArtifactLotsCostFactor", 2},
                                         {"ArtifactLevelUpBase", 4},
                                         {"ArtifactLevelUpFactor", 2},
                                         {"ArtifactDestroyFactor", 5}}) {
            Tables().constants[key] = value;
        }
        Tables().artifacts.clear();
        // Both artifacts have 3 as their top level, which the level-up test reaches.
        Tables().artifacts[MetaData::k_ArtifactID_Tokyobadge] = Row(ArtifactData{"", 3, 10, 1, "Damage", "All", 1, 1});
        Tables().artifacts["Purse"] = Row(ArtifactData{"", 3, 10, 1, "CoinBonus", "All", 1, 1});
    }
};

TEST_F(ArtifactTradeTest, ADrawChargesOnlyWhenItGivesAnArtifactTheBadgeFirstDuringALesson) {
    EXPECT_EQ(ArtifactTrade::Draw(true), "");
    Save().IncreaseTimeShard(100);
    EXPECT_EQ(ArtifactTrade::Draw(true), MetaData::k_ArtifactID_Tokyobadge);
    // The badge is owned: a lesson draws what is left, at the next price.
    EXPECT_EQ(ArtifactTrade::Draw(true), "Purse");
    EXPECT_EQ(Save().timeShard(), 100 - 10 - 20);
    EXPECT_EQ(Save().lastArtifactCost(), 20);
    // Nothing is left to draw, so nothing is charged.
    EXPECT_EQ(ArtifactTrade::Draw(false), "");
    EXPECT_EQ(Save().timeShard(), 70);
}

TEST_F(ArtifactTradeTest, ALevelUpTestsTheShardsAndTheTopLevelEachTime) {
    // The shards pay for the draw (10) and the first level-up (4) and leave 5, too few for the
    // next at 8.
    Save().IncreaseTimeShard(10 + 4 + 5);
    ArtifactTrade::Draw(false);
    // Either artifact may have been drawn, so the id is read from the save.
    const std::string id = Save().GetArtifacts().begin()->first;
    EXPECT_TRUE(ArtifactTrade::LevelUp(id));
    EXPECT_FALSE(ArtifactTrade::LevelUp(id));  // 8 is due and 5 are left
    EXPECT_EQ(Save().timeShard(), 5);
    Save().IncreaseTimeShard(100);
    EXPECT_TRUE(ArtifactTrade::LevelUp(id));
    EXPECT_FALSE(ArtifactTrade::LevelUp(id));  // at its top level
    EXPECT_EQ(Save().GetArtifact(id)->level, 3);
    // The shards used count the level-ups alone, without the 10 paid for the draw.
    EXPECT_EQ(Save().GetArtifact(id)->usedTimeShard, 4 + 8);
    EXPECT_EQ(Save().timeShard(), 105 - 8);
    EXPECT_FALSE(ArtifactTrade::LevelUp("NotOwned"));
}

TEST_F(ArtifactTradeTest, ASecondDestructionChargesNothing) {
    Save().IncreaseTimeShard(10);
    Save().IncreaseRodad(0, 12);
    const std::string id = ArtifactTrade::Draw(false);
    // Destroying costs 5 of the 12 premium currency and gives back the 10 shards the draw had
    // cost.
    EXPECT_EQ(ArtifactTrade::Destroy(id), 10);
    EXPECT_EQ(ArtifactTrade::Destroy(id), std::nullopt);
    EXPECT_EQ(Save().rodad(), 7);
    EXPECT_EQ(Save().timeShard(), 10);
    // Too little premium currency for the price leaves the artifact where it is.
    ArtifactTrade::Draw(false);
    // At level 1 the price of 5 could be paid from the 7 left. Raising the level directly lifts it
    // above that without spending any shards.
    Save().GetArtifacts().begin()->second->level = 2;
    EXPECT_EQ(ArtifactTrade::Destroy(Save().GetArtifacts().begin()->first), std::nullopt);
    EXPECT_EQ(Save().rodad(), 7);
}

}  // namespace
