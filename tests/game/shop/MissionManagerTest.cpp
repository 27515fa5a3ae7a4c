/*
 * Checks that game events move the missions of the current city forward and that reaching the goal
 * fixes the reward. The fixture clears the city's missions, starts the MissionManager and writes
 * each clear and change into one story, so that tests can compare the order of the announcements.
 * Give adds a table row and the mission made from it; the tests then raise events and read the
 * saved mission.
 */
#include "game/core/EventManager.h"
#include "game/shop/missions/MissionManager.h"
#include "tests/support/RulesTest.h"

namespace {

class MissionManagerTest : public RulesTest {
protected:
    MissionManagerTest() {
        // The city is set by its member initializer, which runs before this body, so it can be
        // used here.
        city->RemoveAllMissions();
        MissionManager::Instance().Init();
        Events().onMissionClear.Add([this](const std::string& id) { story.push_back("clear " + id); });
        Events().onMissionChange.Add([this](const std::string& type) { story.push_back("change " + type); });
    }

    // With dpsMultiply at 0 the reward is the fixed 7. Otherwise it is the city's DPS times
    // dpsMultiply, and the 7 is not added.
    std::shared_ptr<MissionSave> Give(const std::string& type, int goal, float dpsMultiply = 0) {
        Tables().missions["Test" + type] = Row(MissionData{.missionID = "Test" + type,
                                                           .triggerType = type,
                                                           .triggerValue = goal,
                                                           .dpsMultiply = dpsMultiply,
                                                           .fixedReward = 7});
        return city->AddMission("Test" + type);
    }

    std::shared_ptr<CitySave> city = Save().currentCity();
    std::vector<std::string> story;
};

TEST_F(MissionManagerTest, FixesTheRewardAtTheGoalAndThenStopsCounting) {
    const auto mission = Give("Tap", 2, 10);
    city->dps = 3;
    Events().onTap.Raise();
    EXPECT_EQ(mission->rewardValue, 0);
    // The DPS at the tap that reaches the goal counts: 5 * 10 = 50, not 30 from the first tap or
    // 9000 from the third.
    city->dps = 5;
    Events().onTap.Raise();
    city->dps = 900;
    Events().onTap.Raise();

    EXPECT_EQ(mission->value, 2);
    EXPECT_EQ(mission->rewardValue, 50);
    // The goal tap tells of the clear before the change, and the third tap tells nothing.
    EXPECT_THAT(story, testing::ElementsAre("change Tap", "clear TestTap", "change Tap"));
}

TEST_F(MissionManagerTest, EachEventCountsOnlyTowardsItsOwnMission) {
    const std::pair<const char*, Event<> EventManager::*> cases[] = {
        {"BuildingUpgrade", &EventManager::onChangeBuildingLevel},
        {"BuildingRestore", &EventManager::onBuildingRestore},
        {"CardUse", &EventManager::onCardUse},
        {"UFO", &EventManager::onUFO},
        {"Survivor", &EventManager::onSurvivorRescue},
        {"WeakPoint", &EventManager::onWeakPoint}};
    for (const auto& [type, event] : cases) {
        city->RemoveAllMissions();
        const auto mission = Give(type, 2);
        // All six events are raised once, so a value of 1 shows that the other five were ignored.
        // One more of its own then reaches the goal of 2.
        for (const auto& [otherType, raised] : cases) (Events().*raised).Raise();
        EXPECT_EQ(mission->value, 1) << type;
        (Events().*event).Raise();
        EXPECT_EQ(mission->rewardValue, 7) << type;
    }
}

TEST_F(MissionManagerTest, AMissionWhoseRowIsGoneStaysSavedButIsNotPlayed) {
    const auto retired = Give("Tap", 1);
    const auto kept = Give("UFO", 1);
    // The row goes after the mission was added, so the save still holds a mission that no table
    // describes.
    Tables().missions.erase("TestTap");
    Events().onTap.Raise();

    EXPECT_EQ(retired->value, 0);
    EXPECT_THAT(story, testing::IsEmpty());
    EXPECT_THAT(MissionManager::PlayedMissions(), testing::ElementsAre(kept));
    EXPECT_TRUE(city->missions.contains("Tap"));
}

}  // namespace
