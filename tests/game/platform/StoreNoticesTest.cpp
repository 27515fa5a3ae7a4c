/*
 * Follows what the player is told when the store on disk is damaged, and what is kept of the old
 * data. Each test spoils the store in its own way, by garbage in the file, unreadable sections or
 * a missing key, then starts the game and reads the notice. OpenStore puts the game on the test's
 * folder, and Listen has to follow each restart before a notice can be seen.
 */
#include "game/app/bundles/TableLoader.h"
#include "tests/support/OutsideTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game on a store in a real folder, with the component that tells the player about it.
class StoreNoticesTest : public OutsideTest {
protected:
    void OpenStore() {
        // The old store is closed before the new one opens, so the same file is not held by two at
        // once.
        services.preferences.reset();
        services.preferences = std::make_unique<PreferenceStore>(folder.path);
    }

    /// A restart takes the global UI down with the rest of the world.
    static void Listen() {
        GlobalUI::Instance().Init();
        PlatformManager::Instance().Init();
        RunSeconds(0.5);
    }

    static void Close() {
        Notice().OkEvent();
        RunFrames();
    }

    TemporaryFolder folder;
};

TEST_F(StoreNoticesTest, ADamagedStoreIsToldInWordsBeforeTheTablesAreRead) {
    ASSERT_FALSE(Files::Replace(folder.path / PreferenceStore::k_FileName, std::string(8192, 'x')));
    OpenStore();
    // As at the start: the boot texts are read, the tables not yet.
    TableLoader::ParseBootTexts();
    // Leaves the tables without their data, so the words of the notice must come from the boot
    // texts.
    Tables().InitData();
    Listen();
    EXPECT_THAT(TextOf(Notice()), AllOf(HasSubstr("Something went wrong"), HasSubstr("Your save file is damaged")));
}

TEST_F(StoreNoticesTest, ASectionThatCannotBeReadIsResetAndToldOnceWithWhereItIsKept) {
    OpenStore();
    Save().SaveAll();
    // The text breaks off in the middle of an object, so it cannot be parsed.
    Store().SetString("Cities", "{\"Tokyo_New\":{\"stage\":");
    Restart();
    Listen();
    const std::string notice = TextOf(Notice());
    EXPECT_THAT(notice, HasSubstr("your cities and their buildings started over"));
    ASSERT_EQ(Store().keptTexts().size(), 1);
    // The key of the kept text is also its file name, and the notice shows the full path to it.
    EXPECT_THAT(notice, HasSubstr((folder.path / Store().keptTexts().begin()->first).string()));
    Close();

    Restart();
    Listen();
    // The reset was stored along with its copy, so a second start finds nothing left to report.
    EXPECT_THAT(TextOf(Notice()), IsEmpty());
    EXPECT_EQ(Save().stage(), 1);
}

TEST_F(StoreNoticesTest, SeveralResetPartsAreNamedOnceEachWithTheirFolder) {
    OpenStore();
    Save().SaveAll();
    // Three sections fail but the notice has two phrases: what shares a phrase is named once, and
    // with several parts the folder is given in place of a file.
    for (const char* key : {"Core", "WqzNet", "Heros"}) Store().SetString(key, "not json");
    Restart();
    Listen();
    EXPECT_THAT(TextOf(Notice()),
                HasSubstr("your coins, gems and level, your cards, artifacts, heroes and costumes started over. "
                          "The old data is kept in " +
                          folder.path.string() + "."));
}

TEST_F(StoreNoticesTest, AGameWithoutItsGameInfoIsKeptWholeBeforeANewOneBegins) {
    OpenStore();
    Save().IncreaseMoonstone(77);
    Save().SaveAll();
    // Not a part of the game's progress, so finding it in the copy shows that the whole store was
    // kept.
    Store().SetString("language", "French");
    // The other sections can still be read, yet without this one the store counts as damaged and a
    // new game begins.
    Store().DeleteKey("GameInfo");
    Restart();
    Listen();
    EXPECT_THAT(TextOf(Notice()), HasSubstr("Your save file is damaged"));
    EXPECT_EQ(Save().moonstone(), 0);

    const TemporaryFolder copy;
    // Given the usual file name in a folder of its own, because a store is opened by folder.
    std::filesystem::copy_file(folder.path / "preferences.damaged-1.db", copy.path / PreferenceStore::k_FileName);
    const PreferenceStore kept(copy.path);
    EXPECT_THAT(kept.GetString("Core"), HasSubstr(R"("moonstone":77)"));
    EXPECT_EQ(kept.GetString("language"), "French");
    EXPECT_FALSE(kept.HasKey("GameInfo"));
}

}  // namespace
