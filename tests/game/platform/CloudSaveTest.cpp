/*
 * Plays cloud saving between devices, each a set of services with its own data folder, that share
 * one synced folder. The constructor saves a game from the first device and then moves to the
 * second, so each test starts with a stored payload and a fresh local game. Begin starts a cloud
 * action and counts its failure callbacks, Confirm answers the popup that follows, and SwitchTo
 * doubles as a restart when given the folder in use.
 */
#include "game/app/ApplicationManager.h"
#include "game/app/BuildUtils.h"
#include "game/platform/cloud/CloudSave.h"
#include "game/state/storage/Scrambler.h"
#include "services/support/Replies.h"
#include "services/time/NetworkTime.h"
#include "tests/support/OutsideTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Action = CloudSave::ActionType;
using testing::HasSubstr;

struct NoNetworkTime : NetworkTime {
    // The answer is empty but still arrives through the reply queue, so callers meet a failed
    // fetch and not one that hangs.
    void Fetch(TimeCallback onDone) override { replies.Post(std::move(onDone), std::nullopt); }
    Replies replies;
};

/// Two devices with data folders of their own, and one folder that is synced between them.
class CloudSaveTest : public OutsideTest {
protected:
    CloudSaveTest() {
        SwitchTo(first);
        Save().SetStage(42);
        // 7260 seconds are 121 minutes, the "2h 1m" that the load question shows later.
        Save().SetTotalPlayTime(7260);
        Begin(Action::Save);
        EXPECT_THAT(TextOf(Notice()), HasSubstr(ToGameText("SaveComplete")));
        SwitchTo(second);
    }
    // Members are destroyed after this body, so the world is cleared while the device's services
    // still exist.
    ~CloudSaveTest() override { World::Reset(); }

    // The order matters: the world goes first, while the old services are still there, and the old
    // device is gone before the next is built. Failures start again from zero, so those of an
    // earlier device do not count.
    void SwitchTo(const TemporaryFolder& dataFolder) {
        World::Reset();
        device.reset();
        Settings settings;
        settings.savedGames.folder = synced.path;
        device.emplace(settings, dataFolder.path, "");
        Restart();
        ApplicationManager::Instance().ResetPlayTimer();
        GlobalUI::Instance().Init();
        failures = 0;
    }

    // Whatever the outcome, the spinner has to be gone within half a second, and this is checked
    // for every action that starts here.
    void Begin(Action action) {
        CloudSave::Instance().OpenSavedGame(action, [this] { ++failures; });
        RunSeconds(0.5);
        EXPECT_FALSE(IsSpinning());
    }

    static void Confirm(BasePopup& popup) {
        // OkEvent is called directly, not by a tap, so the popup is first required to be visible.
        ASSERT_TRUE(popup.IsActiveInHierarchy());
        popup.OkEvent();
        RunSeconds(0.5);
    }

    // Waits the full three seconds in either case, so a false result means that the title did not
    // appear in that time.
    static bool ReachesTitle() {
        RunSeconds(3);
        return Scenes::MainName() == "Title";
    }

    TemporaryFolder first, second, third, synced;
    const std::filesystem::path file = synced.path / "SavedGame.save";
    std::optional<Services> device;
    int failures = 0;
};

TEST_F(CloudSaveTest, AGameSavedOnOneDeviceLoadsOnAnotherAndThenHasToWait) {
    Begin(Action::Load);
    EXPECT_THAT(TextOf(Question()), HasSubstr("5/15/2024 12:00:00 PM\nTime played: 2h 1m"));
    Confirm(Question());
    EXPECT_TRUE(ReachesTitle());
    EXPECT_EQ(failures, 0);
    // The same folder again, which makes this a restart: the stage must come from disk and not
    // from memory.
    SwitchTo(second);
    EXPECT_EQ(Save().stage(), 42);

    // This device has not loaded anything yet. It is told to wait all the same, because the time
    // of the last load was written back into the shared payload.
    SwitchTo(third);
    Begin(Action::Load);
    EXPECT_THAT(TextOf(Notice()), HasSubstr(ToGameText("CanLoadAfterTime")));
    Confirm(Notice());
    PassTime(TimeSpan::FromSeconds(CloudSave::Instance().loadInterval()));
    ApplicationManager::Instance().ResetPlayTimer();
    Begin(Action::FirstLoad);
    EXPECT_THAT(TextOf(Question()), HasSubstr(ToGameText("LoadNotification")));
}

TEST_F(CloudSaveTest, ALoadDuringTheTutorialIsStoredAndWrittenBackWhole) {
    // Saving is switched off at this point; the load has to reach the disk regardless, which the
    // restart below shows.
    Save().ignoreSave = true;
    Begin(Action::FirstLoad);
    Confirm(Question());
    SwitchTo(second);
    EXPECT_EQ(Save().stage(), 42);
    const auto written =
        Save().ReadGameInfoFromUnitedData(*Files::Read(file), device->settings.savedGames.scramblingKey);
    EXPECT_EQ(written.value().lastCloudLoad, DateTime::UtcNow());
}

TEST_F(CloudSaveTest, ACutOrAlteredPayloadChangesNothing) {
    const std::string payload = *Files::Read(file);
    std::string altered = payload;
    // Picks a letter that differs from the one there, so the payload is changed for certain.
    altered[payload.size() / 2] = altered[payload.size() / 2] == 'A' ? 'B' : 'A';
    // The cut keeps about half, in a whole multiple of four characters: a size of 1003 gives 1003
    // / 8 * 4 = 500.
    for (const std::string& spoilt : {payload.substr(0, payload.size() / 8 * 4), altered}) {
        // Replace returns something that tests true on failure, hence the negated check.
        ASSERT_FALSE(Files::Replace(file, spoilt));
        Begin(Action::Load);
        EXPECT_THAT(TextOf(Notice()), HasSubstr(ToGameText("DataError")));
        Confirm(Notice());
        EXPECT_TRUE(Files::Read(file) == spoilt);
    }
    EXPECT_EQ(failures, 2);
    EXPECT_NE(Save().stage(), 42);
}

TEST_F(CloudSaveTest, APayloadThatTheSaveRefusesIsNotWrittenBack) {
    // Refers into the current device's settings, so it holds only until the next SwitchTo.
    const std::string& key = device->settings.savedGames.scramblingKey;
    auto sections = nlohmann::ordered_json::parse(Unscramble(*Files::Read(file), key).value());
    // Just the one section is broken. The outer document still parses and is scrambled with the
    // right key, so the question is offered and the refusal comes after it is confirmed.
    sections["Cities"] = "{broken";
    const std::string payload = Scramble(sections.dump(), key);
    ASSERT_FALSE(Files::Replace(file, payload));

    Begin(Action::Load);
    Confirm(Question());
    EXPECT_THAT(TextOf(Notice()), HasSubstr(ToGameText("DataError")));
    Confirm(Notice());
    EXPECT_FALSE(ReachesTitle());
    EXPECT_TRUE(Files::Read(file) == payload);
    EXPECT_EQ(Save().totalPlayTime(), 0);
}

TEST_F(CloudSaveTest, ALoadWhoseWriteBackFailsStillLeadsToTheTitleAfterItsNotice) {
    Begin(Action::Load);
    // Swapped after the question is up: opening the game still had a network time, and only the
    // steps after the confirmation go without.
    Replace<NoNetworkTime>(device->networkTime);
    Confirm(Question());
    // The notice holds back the change of scene until it is closed.
    EXPECT_FALSE(ReachesTitle());
    Confirm(Notice());
    EXPECT_TRUE(ReachesTitle());
    EXPECT_EQ(Save().stage(), 42);
}

TEST_F(CloudSaveTest, AFirstLoadWithNothingToOfferKeepsQuiet) {
    const std::function<void()> reasons[] = {
        [&] {
            Save().SetTotalPlayTime(9999);
            // Built from a longer game but marked with a version one above this build. The local
            // play time then drops to 0, so the version, not the play time, is what rules the
            // payload out.
            Save().SetSaveVersionNumber(BuildUtils::GetBuildNumber() + 1);
            Save().SaveAll();
            EXPECT_FALSE(Files::Replace(file, Save().GetUnitedData(device->settings.savedGames.scramblingKey)));
            Save().SetTotalPlayTime(0);
        },
        [&] { std::filesystem::remove(file); },
        [&] { Replace<NoNetworkTime>(device->networkTime); },
    };
    // As much play time as in the stored game, which is the first reason to offer nothing.
    Save().SetTotalPlayTime(7260);
    Begin(Action::FirstLoad);
    for (const auto& arrange : reasons) {
        arrange();
        Begin(Action::FirstLoad);
    }
    EXPECT_EQ(TextOf(Notice()) + TextOf(Question()), "");
    // One failure for the equal play time and one for each of the three arrangements: the caller
    // is told even though the player sees nothing.
    EXPECT_EQ(failures, 4);
}

TEST_F(CloudSaveTest, AStoredGameIsNeverReplacedUnasked) {
    const auto payload = Files::Read(file);
    Begin(Action::Save);
    EXPECT_THAT(TextOf(Question()), HasSubstr(ToGameText("SaveNotification")));
    Question().CancelEvent();
    EXPECT_TRUE(Files::Read(file) == payload);

    std::filesystem::remove(file);
    // A folder in place of the file makes reading fail without the game being absent. That must
    // end in a notice and not be treated as an empty slot to save into.
    std::filesystem::create_directory(file);
    Begin(Action::Save);
    EXPECT_THAT(TextOf(Notice()), HasSubstr("[The saved game cannot be read]"));
}

}  // namespace
