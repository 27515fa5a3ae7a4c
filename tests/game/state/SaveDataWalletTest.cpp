/*
 * Exercises the balances of a save: coins, premium currency, capped counters, experience, mail and
 * the operations that report a change. The fixture is also the installed rules host, so cash money
 * log calls and watched events land in one list of notes, in the order in which they happen. A
 * test attaches its watchers, changes the save, then takes the notes, which empties the list for
 * the next step. The last test listens to the save's own operation event instead and compares the
 * balances on both sides of each change.
 */
#include "game/core/EventManager.h"
#include "game/core/RulesHost.h"
#include "game/core/TextFormat.h"
#include "game/state/StatisticsManager.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;

namespace {

/// Writes down the hub events and log records in the order in which they come.
class SaveDataWalletTest : public RulesTest, RulesHost {
protected:
    SaveDataWalletTest() { RulesHost::Install(this); }

    // The parameter pack lets one helper serve events with different payloads. The name is
    // captured by value because callers pass a literal, whose temporary string is gone once this
    // returns.
    template <class... Arguments>
    void Watch(Event<Arguments...>& event, const std::string& name) {
        event.Add([this, name](const Arguments&... arguments) { Note(name, arguments...); });
    }
    // Taking empties the list, so a later expectation sees just what came after the previous take.
    std::vector<std::string> TakeNotes() { return std::exchange(m_Notes, {}); }

private:
    // Puts a space before each value: "use" with rodadPaid, 4 and 6 becomes "use rodadPaid 4 6".
    // An event without arguments leaves its bare name.
    void Note(std::string text, const auto&... values) {
        ((text += Format(" {0}", values)), ...);
        m_Notes.push_back(text);
    }
    // A gain is noted without the resulting balance, while a use carries it as its last number.
    void LogCashMoneyGet(const MoneyChange& change) override { Note("get", change.type, change.amount); }
    void LogCashMoneyUse(const MoneyChange& change) override {
        Note("use", change.type, change.amount, change.balanceAfter);
    }

    std::vector<std::string> m_Notes;
};

TEST_F(SaveDataWalletTest, CoinsNeverGoBelowZeroAndSpendingLeavesTheLifetimeTotal) {
    Watch(Events().onIncreaseCoin, "up");
    Watch(Events().onDecreaseCoin, "down");
    Save().IncreaseCoin(1500);
    // Counts towards both totals but raises no "up" event, unlike the plain call before it.
    Save().IncreaseCoin(500, true);
    Save().IncreaseCoin(-5);
    Save().DecreaseCoin(0);
    EXPECT_EQ(Save().coin(), NumberSet(2000));
    // Asks for 3000 with 2000 held. The balance stops at zero, yet the event reports the 3000
    // asked for, and the lifetime total stays at 1500 + 500.
    Save().DecreaseCoin(3000);

    EXPECT_EQ(Save().coin(), NumberSet());
    EXPECT_EQ(Save().accumulCoin(), NumberSet(2000));
    EXPECT_THAT(TakeNotes(), ElementsAre("up 1.50 K", "down 3.00 K"));
}

TEST_F(SaveDataWalletTest, PremiumCurrencyIsSpentPaidPartFirst) {
    Watch(Events().onIncreaseRodadAchievement, "achievement");
    Watch(Events().onIncreaseRodad, "counter");
    // The first amount is the bonus part and the second the paid part. With the flag set, the sum
    // of 60 goes to the achievement event and the counter event stays silent.
    Save().IncreaseRodad(50, 10, true);
    EXPECT_THAT(TakeNotes(), ElementsAre("achievement 60", "get rodadPaid 10", "get rodadBonus 50"));

    Save().DecreaseRodad(4);
    EXPECT_THAT(TakeNotes(), ElementsAre("use rodadPaid 4 6"));
    // Paid has 10 - 4 = 6 left, so 26 takes those 6 and then 20 of the 50 bonus, which leaves 30.
    // Each part touched gets its own log record.
    Save().DecreaseRodad(26);
    EXPECT_THAT(TakeNotes(), ElementsAre("use rodadPaid 6 0", "use rodadBonus 20 30"));
    // Asking for more than the remaining 30 empties the balance instead of being refused.
    Save().DecreaseRodad(100);
    EXPECT_EQ(Save().rodad(), 0);
}

TEST_F(SaveDataWalletTest, CitizensAndTicketsStopAtTheirCaps) {
    // The fraction is cut off, so the cap is 13. Three rescues of 10 give 10, 13 and 13, and the
    // third changes nothing, so it sends no statistic.
    Tables().constants["SurvivorMax"] = 13.9;
    Tables().constants["TicketDayMax"] = 3;
    Watch(StatisticsManager::Instance().onChanged, "statistic");
    for (int rescue = 0; rescue < 3; ++rescue) Save().IncreaseSurvivor(10);
    Save().IncreaseSettler(99);
    Save().IncreaseTicket(5);

    EXPECT_THAT(TakeNotes(), ElementsAre("statistic Survivor 10", "statistic Survivor 13"));
    EXPECT_EQ(Save().survivor(), 13);
    EXPECT_EQ(Save().settler(), 13);
    EXPECT_EQ(Save().ticket(), 3);
    Save().DecreaseTicket(4);
    EXPECT_EQ(Save().ticket(), 0);
}

TEST_F(SaveDataWalletTest, OneGainOfExperienceGivesOneLevelAndItsReward) {
    Tables().constants["LevelExpFactor"] = 100.9;
    Tables().levelRewards = {{2, Row(LevelRewardData{2, "CardPack"})}, {3, Row(LevelRewardData{3, "UnlockMaxCost"})}};
    Watch(Events().onLevelUp, "level");
    Watch(Events().onChangeExp, "exp");
    Watch(Events().onChangeMaxMana, "mana");

    EXPECT_FALSE(Save().IncreaseExp(99));
    // The total of 5099 is far past the first threshold, but one call raises one level at most.
    // The next single point brings level 3, the last in the table, after which a gain is refused
    // and experience stays at 5100.
    EXPECT_TRUE(Save().IncreaseExp(5000));
    EXPECT_EQ(Save().level(), 2);
    EXPECT_TRUE(Save().IncreaseExp(1));
    EXPECT_FALSE(Save().IncreaseExp(5000));

    EXPECT_THAT(TakeNotes(), ElementsAre("exp", "level", "exp", "mana", "level", "exp"));
    // Just the card pack of level 2 waits to be collected. The reward of level 3 takes effect at
    // once, as the "mana" note ahead of its "level" note shows.
    EXPECT_THAT(Save().GetLevelRewards(), ElementsAre(2));
    EXPECT_EQ(Save().exp(), 5100);
    EXPECT_EQ(Save().maxMana(), 5);
    for (int i = 0; i < 9; ++i) Save().IncreaseMaxMana();
    EXPECT_EQ(Save().maxMana(), 8);
}

TEST_F(SaveDataWalletTest, AMailPaysOnceAndOneWithoutATypeStays) {
    Save().AddMail("Gift", "Coin", 500);
    Save().AddMail("Gift", "Coin", 40);
    Save().AddMail("Note", "", 1);
    const auto mails = Save().GetMailBox();
    // Claims the first mail twice by the same guid, which pays 500 once, then the mail without a
    // type, which stays. With the unclaimed 40 coins, two mails remain.
    for (const size_t index : {0, 0, 2}) Save().GetRewardInMail(mails[index]->guid);

    EXPECT_EQ(Save().coin(), NumberSet(500));
    Restart();
    EXPECT_EQ(Save().MailCnt(), 2);
}

TEST_F(SaveDataWalletTest, TakingAllMailIncludesTheOfferwallBalanceAndSaves) {
    Save().SetBalance(50);
    for (const char* type : {"Rodad", "Moonstone", "Powder", "Time", "Gem"}) Save().AddMail("Gift", type, 20);
    // Five mails plus one for the offerwall balance, which later lifts premium currency to 20 + 50
    // = 70.
    EXPECT_EQ(Save().MailCnt(), 6);
    Save().GetAllRewardInMail();
    Restart();

    EXPECT_EQ(Save().MailCnt(), 0);
    EXPECT_THAT((std::array{Save().rodad(), Save().moonstone(), Save().powder(), Save().timeShard()}),
                ElementsAre(70, 20, 20, 20));
}

TEST_F(SaveDataWalletTest, EachChangeOfABalanceIsOneOperationThatSaysWhatItChanged) {
    std::vector<WalletOperation> operations;
    Save().onWalletOperation.Add([&](const WalletOperation& operation) { operations.push_back(operation); });
    Save().IncreaseCoin(300, true, "mission");
    Save().DecreaseCoin(0);
    Save().SetBalance(40);
    // Paying the offerwall's balance raises premium currency through another operation, yet is one.
    Save().BalanceToRodad(40, "offerwall");
    Save().IncreasePowder(5);
    Save().DecreaseTicket(1);
    Save().IncreaseTimeShard(7);
    Save().ResetByTimeTravel();

    std::vector<std::string> seen;
    for (const WalletOperation& operation : operations) {
        seen.push_back(Format("{0} {1}", operation.name, operation.reason));
    }
    EXPECT_THAT(seen, ElementsAre("IncreaseCoin mission", "BalanceToRodad offerwall", "IncreasePowder ",
                                  "IncreaseTimeShard ", "ResetByTimeTravel "));
    // Each operation must start from the balances where the one before ended, so a compared
    // balance that moved without a report would show up here as a gap.
    for (size_t index = 1; index < operations.size(); ++index) {
        EXPECT_EQ(operations[index].before, operations[index - 1].after) << seen[index];
    }
    EXPECT_EQ(operations[1].after.rodad, 40);
    EXPECT_EQ(operations.back().before.coin, NumberSet(300));
    EXPECT_EQ(operations.back().after, Save().balances());
    EXPECT_EQ(Save().coin(), NumberSet());
}

}  // namespace
