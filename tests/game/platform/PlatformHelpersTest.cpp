/*
 * Covers three helpers that share little but their fixture: the wording of time spans, the queue
 * that brings work from other threads to the main one, and the notices about a store that is
 * damaged or cannot be written. The queue test steps frame by frame, since what runs in which
 * frame is the point; the store test works on a real folder, so that the file can be spoilt and
 * read back.
 */
#include <thread>

#include "game/platform/MainThreadActions.h"
#include "game/platform/TimeUtils.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OutsideTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using PlatformHelpersTest = OutsideTest;

TEST_F(PlatformHelpersTest, ATimeIsToldInItsLargestUnitAndTheNextIfThatIsNotZero) {
    // 86'580 seconds are one day and three minutes. The unit next to days is hours, which is zero
    // here, so the minutes are left out and "1d" remains.
    const std::pair<int, const char*> cases[] = {{0, "0s"},      {300, "5m"},       {61, "1m 1s"}, {3601, "1h"},
                                                 {86'580, "1d"}, {93'600, "1d 2h"}, {-65, "-5s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtils::TimeToString(TimeSpan::FromSeconds(seconds)), text);
    // 360'065 = 100 * 3600 + 65, so the hours run past 99 and are not turned into days.
    EXPECT_EQ(TimeUtils::TimeToStringHHMMSS(360'065), "100:01:05");
}

TEST_F(PlatformHelpersTest, QueuedActionsRunInOrderSurviveAnErrorAndGoWithTheirScene) {
    const Ref<SceneObject> root = SceneObject::Create("Battle");
    MainThreadActions::Make(*root);
    std::string ran;
    // The thread is joined before the first frame, so the whole queue is filled by then. The first
    // action only queues "c", which therefore lands behind "b".
    std::thread([&] {
        MainThreadActions::Enqueue([&] { MainThreadActions::Enqueue([&] { ran += "c"; }); });
        MainThreadActions::Enqueue([&] { ran += "a"; });
        MainThreadActions::Enqueue([] { throw std::runtime_error("broken"); });
        MainThreadActions::Enqueue([&] { ran += "b"; });
    }).join();
    RunFrames();
    // The error ends this frame's work; "b" and "c" wait for the next frame and are not lost.
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(TakeErrors().size(), 1);
    RunFrames();
    EXPECT_EQ(ran, "abc");

    MainThreadActions::Enqueue([&] { ran += "d"; });
    // Switching the scene's object off drops what is queued, so "d" does not run even after it is
    // on again.
    root->SetActive(false);
    root->SetActive(true);
    RunFrames();
    EXPECT_EQ(ran, "abc");
}

TEST_F(PlatformHelpersTest, ThePlayerIsToldOfADamagedSaveAndOfOneThatCannotBeWritten) {
    const TemporaryFolder folder;
    ASSERT_FALSE(Files::Replace(folder.path / PreferenceStore::k_FileName, std::string(5000, 'x')));
    services.preferences = std::make_unique<PreferenceStore>(folder.path);
    PlatformManager::Instance().Init();
    RunSeconds(0.5);
    EXPECT_THAT(TextOf(Notice()), testing::HasSubstr("damaged"));
    Notice().OkEvent();
    RunSeconds(0.5);

    {
        // The disk is full only within this block; the write is tried and refused while it lasts.
        const FullDisk disk(0);
        services.preferences->SetString("stage", "7");
        RunSeconds(0.5);
        EXPECT_THAT(TextOf(Notice()), testing::HasSubstr("disk full"));
    }
    // Once there is room again, the write is made after all.
    RunSeconds(1.5);
    // Read through a copy, because the first store still has the original open.
    const TemporaryFolder copy;
    std::filesystem::copy(folder.path, copy.path);
    EXPECT_EQ(PreferenceStore(copy.path).GetString("stage"), "7");
}

}  // namespace
