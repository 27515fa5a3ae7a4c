/*
 * Checks two pure rules of BrazilManager without any game state: the reward for the hits on normal
 * and special UFOs, and the moments at which the big countdown shows.
 */
#include <gtest/gtest.h>

#include "game/stage_events/ufo/BrazilManager.h"

TEST(BrazilStageTest, HitsPayTheDpsOfEveryCityAndGoldenOnesPayGemsToo) {
    struct Case {
        int normalHits, specialHits, specialUfoCoin, specialUfoRodad;
        double coinsPerDps;
        int64_t rodad;
    };
    const NumberSet dps(1500.0);
    // A normal hit pays one DPS, a special one specialUfoCoin DPS and specialUfoRodad gems. The
    // first case gives 10 + 2 * 5 = 20 DPS and 2 * 3 = 6 gems.
    for (const Case& c :
         {Case{10, 2, 5, 3, 20, 6}, Case{0, 0, 5, 3, 0, 0}, Case{3, 4, 0, 0, 3, 0}, Case{0, 1, 20, 2, 20, 2}}) {
        const BrazilManager::Reward reward =
            BrazilManager::RewardFor(c.normalHits, c.specialHits, dps, c.specialUfoCoin, c.specialUfoRodad);
        EXPECT_EQ(reward.coin.ToString(), (dps * NumberSet(c.coinsPerDps)).ToString())
            << c.normalHits << " and " << c.specialHits << " hits";
        EXPECT_EQ(reward.rodad, c.rodad);
    }
}

TEST(BrazilStageTest, TheBigCountdownShowsOnEachWholeSecondOfTheLastSix) {
    std::vector<float> shown;
    // The stage clock counts down in tenths from thirty seconds.
    for (int tenths = 300; tenths > 0; --tenths) {
        // Dividing a whole number each time gives exactly 5 for 50 tenths. Subtracting 0.1 over
        // and over would drift away from the whole seconds.
        const float remain = static_cast<float>(tenths) / 10;
        if (BrazilManager::ShowsBigCountdown(remain)) shown.push_back(remain);
    }
    EXPECT_EQ(shown, (std::vector<float>{5, 4, 3, 2, 1}));
}
