/*
 * Checks how a pack turns into cards: the weighted draw, the list of draws a pack asks for, and
 * the granting of what was drawn. The fixture fills the tables so that the lottery "OnlyGrub" must
 * give "Grub", which makes the pack results exact although drawing is random. A pack's reward map
 * names lotteries and how often to draw each. Shop makes the draws, and GainCardPackPopup grants
 * them and saves.
 */
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/shop/Shop.h"
#include "tests/support/RulesTest.h"

namespace {

class CardPackTest : public RulesTest {
protected:
    CardPackTest() {
        Tables().kaijuCardGrades["Plain"] =
            Row(KaijuCardGradeData{.maxLevel = 3, .star = 1, .kaijuCardList = {"Grub"}});
        Tables().cardLevelExp = {{1, Row(KaijuCardLevelData{1, 3, 0})}, {2, Row(KaijuCardLevelData{2, 4, 3})}};
        Tables().kaijuCards["Grub"] = Row(KaijuCardData{.cardID = "Grub", .gradeID = "Plain"});
        Tables().cardPackRewards["OnlyGrub"] =
            Row(CardPackRewardData{.totalChance = 1, .chances = {1}, .rewardTypes = {"Grub"}});
        Tables().cardPackRewards["Empty"] = Row(CardPackRewardData{.totalChance = 1});
    }

    static void AddPack(const std::string& id, OrderedMap<std::string, int> rewards) {
        Tables().cardPacks.Add(id, Row(CardPackData{.cardPackID = id, .rewardMap = std::move(rewards)}));
    }
};

TEST_F(CardPackTest, ALotteryDrawsByWeightAndTheLastEntryTakesWhatTheWeightsLeave) {
    // The weights fall short of the total, so the last entry wins every draw beyond them; a weight of 0 never wins.
    const std::vector<float> chances{0, 1, 0};
    // A total of 4 over weights 0, 1, 0 gives index 1 about 100 of 400 draws and index 2 about
    // 300. The bounds of 50 and 200 leave wide room for chance.
    std::array<int, 3> wins{};
    for (int draw = 0; draw < 400; ++draw) ++wins.at(static_cast<size_t>(Shop::RandomChoice(chances, 4)));
    EXPECT_EQ(wins[0], 0);
    EXPECT_GT(wins[1], 50);
    EXPECT_GT(wins[2], 200);
}

TEST_F(CardPackTest, APackDrawsEachLotteryItsCountOfTimesAndSkipsWhatGivesNothing) {
    // Two certain draws give two cards. A lottery without entries, one without a row and one with
    // a count of 0 add nothing and do not stop the rest.
    AddPack("Mixed", {{"OnlyGrub", 2}, {"Empty", 3}, {"Missing", 1}, {"Plain", 0}});
    EXPECT_EQ(Shop::GenerateCardPackReward("Mixed"), std::vector<std::string>({"Grub", "Grub"}));
    // An unknown pack is told apart from one that draws nothing: it yields no list at all.
    EXPECT_EQ(Shop::GenerateCardPackReward("NoSuchPack"), std::nullopt);
}

TEST_F(CardPackTest, CopiesOfOneCardEachRecordHowTheOtherLeftIt) {
    AddPack("TwoGrubs", {{"OnlyGrub", 2}});
    const std::vector<RewardInfo> rewards = GainCardPackPopup::GiveReward("TwoGrubs");
    ASSERT_EQ(rewards.size(), 2U);
    // The records hold experience and level from before their own copy: 0 for the first and 1 for
    // the second, while the save ends at 2.
    EXPECT_EQ(std::pair(rewards[0].kaijuCardExpOwn, rewards[0].kaijuCardLevelOwn), std::pair(0, 1));
    EXPECT_EQ(std::pair(rewards[1].kaijuCardExpOwn, rewards[1].kaijuCardLevelOwn), std::pair(1, 1));
    EXPECT_EQ(Save().GetKaijuExp("Grub"), 2);
    // Granted and saved at once: a restart before any card is flipped loses nothing.
    Restart();
    EXPECT_EQ(Save().GetKaijuExp("Grub"), 2);
}

TEST_F(CardPackTest, AnUnknownPackGrantsNothing) {
    EXPECT_TRUE(GainCardPackPopup::GiveReward("NoSuchPack").empty());
}

}  // namespace
