/*
 * Calls the music controller's event handlers directly and reads back the name of the track it
 * chose, then counts motor pulses to see which haptic moments get through. The dungeon flag and
 * the motor outlive a test, so both are put back.
 */
#include "engine/os/Rumble.h"
#include "game/audio/BgmController.h"
#include "game/audio/HapticManager.h"
#include "game/state/Dungeon.h"
#include "tests/support/RulesTest.h"

namespace {
using BattleSoundTest = RulesTest;

TEST_F(BattleSoundTest, TheTrackFollowsTheStage) {
    // Hidden, so that it only chooses and loads nothing.
    const auto music = Build(R"(<BgmController active="false"/>)")->Get<BgmController>();
    music->OnBossSpawnStart();
    music->OnChangeDefeat(false);
    EXPECT_EQ(music->currentBgmClipName(), "Bgm_Boss");
    music->OnChangeDefeat(true);
    EXPECT_EQ(music->currentBgmClipName(), "Bgm_Wave");
    music->OnTorvanaxSpawnStart();
    EXPECT_EQ(music->currentBgmClipName(), "Bgm_Torvanax");

    // The flag outranks the boss: the call that just chose Bgm_Torvanax must now choose
    // Bgm_Dungeon.
    Dungeon::isDungeon = true;
    music->OnTorvanaxSpawnStart();
    Dungeon::isDungeon = false;
    EXPECT_EQ(music->currentBgmClipName(), "Bgm_Dungeon");
}

TEST_F(BattleSoundTest, AMomentVibratesOnlyWithAPatternAndTheOptionOn) {
    Build(R"(<HapticManager><config weakPoint="HeavyImpact"/></HapticManager>)");
    int pulses = 0;
    Rumble::SetMotor([&pulses](const Rumble::Pulse&) { ++pulses; });
    for (const bool vibration : {true, false}) {
        Save().option().vibration = vibration;
        HapticManager::Haptic(&HapticConfig::weakPoint);
        HapticManager::Haptic(&HapticConfig::build);
        // With the option on, weakPoint has a pattern and adds one pulse while build has none;
        // with it off neither adds any, so the running total stays 1.
        EXPECT_EQ(pulses, 1);
    }
    // The motor refers to the local count, so it must go before the function returns.
    Rumble::SetMotor(nullptr);
}
}  // namespace
