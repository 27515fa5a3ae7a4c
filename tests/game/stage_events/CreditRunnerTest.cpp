/*
 * Checks the runner game in the credits scene: ending and retrying a run, the rise through the
 * levels, the choice of obstacles and the ranking page. The tests drive the CreditManager of the
 * loaded scene directly and read the results from the texts on screen, the saved achievement and
 * the recorded logs. Ending a run stops the time scale, and a retry sets it going again.
 * CreditManager holds the levels, and ObstacleSpawner picks from the obstacle kinds it is given.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/stage_events/credit/CreditManager.h"
#include "game/stage_events/credit/CreditTextChanger.h"
#include "game/stage_events/credit/Obstacle.h"
#include "game/stage_events/credit/ObstacleSpawner.h"
#include "services/game_service/GameService.h"
#include "tests/support/OutsideTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The credits scene as the game ships it, over a signed-in player's new game.
class CreditRunnerTest : public OutsideTest {
protected:
    CreditRunnerTest() {
        // Signing in comes before the scene is loaded, and the frames after it let the scene start
        // up.
        SignIn();
        Scenes::LoadNow("Credit");
        RunFrames(2);
    }

    static CreditManager& Manager() { return CreditManager::Instance(); }
    static std::string Says(std::string_view name) { return World::FindObject(name)->Get<Text>()->GetText(); }
    std::vector<std::string> EndLogs() {
        std::vector<std::string> ends;
        // Taking the log also picks up other events, so only the names of ended runs are kept.
        for (const std::string& name : records.Take("log")) {
            if (name == "User_DungeonEnd") ends.push_back(name);
        }
        return ends;
    }
};

}  // namespace

TEST_F(CreditRunnerTest, TheRunEndsOnceThoughTwoObstaclesAreTouchedInOneStep) {
    Manager().score = 123.7f;
    // Records from loading the scene are dropped, so that the count below covers the two GameOver
    // calls alone.
    records.all.clear();
    Manager().GameOver();
    Manager().GameOver();
    EXPECT_EQ(EndLogs().size(), 1u);
    EXPECT_TRUE(Manager().isGameOver);
    EXPECT_EQ(Time::Scale(), 0);
    // Shown to the nearest metre, kept and reported with the fraction cut off.
    EXPECT_EQ(Says("highScoreText"), "HI 00124M");
    EXPECT_EQ(Save().GetAchievement("KaijuRunPlay")->value, 123);
}

TEST_F(CreditRunnerTest, OnlyABetterRunIsKeptAndARetryStartsAfresh) {
    Save().GetAchievement("KaijuRunPlay")->SetValue(200);
    // A run that equals the best of 200 leaves it at 200.
    Manager().score = 200;
    Manager().GameOver();
    EXPECT_EQ(Save().GetAchievement("KaijuRunPlay")->value, 200);
    EXPECT_EQ(Says("highScoreText"), "HI 00200M");

    Manager().Retry();
    EXPECT_FALSE(Manager().isGameOver);
    EXPECT_EQ(Manager().score, 0);
    EXPECT_EQ(Manager().curLevelIndex, 0);
    EXPECT_EQ(Time::Scale(), 1);
    // Six digits are more than the five that a score is padded to, and none may be cut off.
    // Comparing the first six characters leaves out whatever follows the number.
    Manager().score = 100234;
    RunFrames();
    EXPECT_EQ(Says("scoreText").substr(0, 6), "100234");
}

TEST_F(CreditRunnerTest, TheLevelsRiseWithTimeAndTheLastOneRepeats) {
    const int last = static_cast<int>(Manager().levels.size()) - 1;
    ASSERT_GE(last, 1);
    // A level past the end is held at the last index, which is how the last level comes to repeat.
    Manager().SetLevel(last + 3);
    EXPECT_EQ(Manager().curLevelIndex, last);
    // Nothing comes in the way, so that the run lasts.
    Manager().levels[0].obstacles.clear();
    Manager().SetLevel(0);
    // A tenth of a second beyond the first level's duration is enough to cross into the second.
    RunSeconds(Manager().levels[0].duration + 0.1);
    EXPECT_FALSE(Manager().isGameOver);
    EXPECT_EQ(Manager().curLevelIndex, 1);
}

TEST_F(CreditRunnerTest, NoLevelsAndNoCreditsLeaveTheRunnerWithNothingComing) {
    Manager().levels.clear();
    // Retry goes back to the first level, so it must cope with a list that has none.
    Manager().Retry();
    RunSeconds(5);
    EXPECT_THAT(World::FindAll<Obstacle>(), IsEmpty());

    const std::string shown = Says("nameText");
    // With no credits to choose from, ChangeText leaves the name that is already shown.
    Tables().creditList.clear();
    World::Find<CreditTextChanger>()->ChangeText();
    EXPECT_EQ(Says("nameText"), shown);
}

TEST_F(CreditRunnerTest, NoMoreThanTwoOfAKindComeInARow) {
    ObstacleSpawner& spawner = *World::Find<ObstacleSpawner>();
    const std::vector<Asset<Template>> kinds = Manager().levels[0].obstacles;
    ASSERT_GE(kinds.size(), 2u);

    // With one kind only, two come and then a period goes by empty.
    spawner.Init({kinds[0]}, 1);
    std::vector<bool> picked;
    // The empty turn ends the row, so the same kind may come twice again: two picks, a gap, two
    // picks, a gap.
    for (int turn = 0; turn < 6; ++turn) picked.push_back(spawner.SelectObstacle() != nullptr);
    EXPECT_THAT(picked, ElementsAre(true, true, false, true, true, false));

    // With several kinds there is always another to switch to, so no turn may come up empty.
    spawner.Init(kinds, 1);
    const Template* before = nullptr;
    int row = 0;
    for (int turn = 0; turn < 200; ++turn) {
        const Template* pick = spawner.SelectObstacle();
        ASSERT_NE(pick, nullptr);
        // The row starts again at 1 when the kind changes. The first pick also counts as 1,
        // because it cannot equal the null it is compared with.
        row = pick == before ? row + 1 : 1;
        EXPECT_LE(row, 2);
        before = pick;
    }

    spawner.Init({}, 1);
    EXPECT_EQ(spawner.SelectObstacle(), nullptr);
}

TEST_F(CreditRunnerTest, TheRankingWantsASignInFirst) {
    // The player's sign-in in the fixture does not sign in to the game service; the two are
    // separate.
    ASSERT_FALSE(services.gameService->isSignedIn());
    Manager().ShowLeaderboardUI();
    RunFrames(2);
    EXPECT_TRUE(IsShown("commonToastAnimator"));
    EXPECT_FALSE(IsShown("LeaderboardPage"));

    services.gameService->SignIn();
    RunFrames(2);
    // The score is reported before the page opens, so that the page has a best score to show.
    services.gameService->ReportScore("Ded! Ezuvo!", 321, nullptr);
    Manager().ShowLeaderboardUI();
    RunFrames(2);
    EXPECT_EQ(Says("bestText"), "321");
}
