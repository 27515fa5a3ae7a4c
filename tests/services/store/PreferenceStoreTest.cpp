#include <csignal>
#include <random>
#include <thread>

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/World.h"
#include "game/state/SaveData.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ShippedSheets.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferenceStoreTest : public EngineTest {
protected:
    static void Fill(PreferenceStore& store, char letter) {
        for (const char* key : {"a", "b"}) store.SetString(key, std::string(9000, letter));
    }

    /// The letter that both keys hold in a copy of the files as they are now, which is what a kill would leave.
    char LetterOnDisk() const {
        const TemporaryFolder copy;
        std::filesystem::copy(folder.path, copy.path);
        const PreferenceStore store(copy.path);
        EXPECT_EQ(store.GetString("a"), store.GetString("b"));
        return store.GetString("a", "-").front();
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / PreferenceStore::k_FileName;
};

TEST_F(PreferenceStoreTest, KeepsAnyBytesAndForgetsWhatWasDeleted) {
    const std::string odd("\0\xff\t'\"", 5);
    {
        PreferenceStore store(folder.path);
        store.SetString("gone", "1");
        store.Commit();
        store.DeleteAll();
        store.SetString("odd ", odd);
        store.SetString("empty", "");
    }
    const PreferenceStore store(folder.path);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("odd "), odd);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
}

TEST_F(PreferenceStoreTest, WritesReachTheDiskWhenTheirFrameEnds) {
    const Services services({}, folder.path, {});
    Fill(*services.preferences, 'x');
    EXPECT_EQ(LetterOnDisk(), '-');
    RunFrames();
    EXPECT_EQ(LetterOnDisk(), 'x');
}

TEST_F(PreferenceStoreTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    auto first = std::make_unique<PreferenceStore>(folder.path);
    EXPECT_THAT([&] { PreferenceStore second(folder.path); }, ThrowsMessage<StoreError>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(PreferenceStore(folder.path));
}

TEST_F(PreferenceStoreTest, ADiskThatFillsAtAnyWriteLosesNothingAndIsReportedOnce) {
    PreferenceStore store(folder.path);
    int failures = 0;
    for (;; ++failures) {
        Fill(store, 'o');
        ASSERT_TRUE(store.Commit());
        Fill(store, 'n');
        {
            const FullDisk disk(failures);
            if (store.Commit()) break;
            EXPECT_THAT(store.TakeProblem().value().message, HasSubstr("disk is full"));
            EXPECT_FALSE(store.Commit());
            EXPECT_FALSE(store.TakeProblem());
        }
        EXPECT_EQ(LetterOnDisk(), 'o');
        ASSERT_TRUE(store.Commit());
        EXPECT_EQ(LetterOnDisk(), 'n');
    }
    EXPECT_GT(failures, 4);
}

TEST_F(PreferenceStoreTest, OpensOnAFullDiskAndSavesByItselfOnceThereIsRoom) {
    PreferenceStore(folder.path).SetString("kept", "yes");
    auto disk = std::make_unique<FullDisk>(0);
    const Services services({}, folder.path, {});
    EXPECT_EQ(services.preferences->GetString("kept"), "yes");
    Fill(*services.preferences, 'x');
    RunFrames(5);
    disk.reset();
    EXPECT_EQ(LetterOnDisk(), '-');
    RunSeconds(1.1);
    EXPECT_EQ(LetterOnDisk(), 'x');
}

TEST_F(PreferenceStoreTest, EachDamagedFileIsSetAsideUntouched) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.replace(0, 16, "not a database.."); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 4096, 4096, '\x7f'); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        {
            PreferenceStore store(folder.path);
            Fill(store, 'x');
        }
        std::string bytes = *Files::Read(file);
        damage(bytes);
        ASSERT_FALSE(Files::Replace(file, bytes));

        PreferenceStore store(folder.path);
        const std::string aside = fmt::format("preferences.damaged-{}.db", ++number);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_THAT(store.TakeProblem().value().message, HasSubstr(aside));
        EXPECT_TRUE(Files::Read(folder.path / aside) == bytes);
    }
}

TEST_F(PreferenceStoreTest, UnreadableTextIsNotReplacedBeforeItsCopyExists) {
    PreferenceStore named;
    named.KeepUnreadable("../Core", "{broken");
    const std::filesystem::path copy = folder.path / named.keptTexts().begin()->first;
    ASSERT_EQ(copy.parent_path(), folder.path);
    std::filesystem::create_directory(copy);

    PreferenceStore store(folder.path);
    store.KeepUnreadable("../Core", "{broken");
    store.SetString("Core", "{}");
    EXPECT_FALSE(store.Commit());
    std::filesystem::remove(copy);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(Files::Read(copy), "{broken");
}

TEST_F(PreferenceStoreTest, ADamagedLogIsKeptBeforeOpeningDropsIt) {
    PreferenceStore store(folder.path);
    for (const char letter : {'o', 'n'}) {
        Fill(store, letter);
        ASSERT_TRUE(store.Commit());
    }
    const auto logOf = [](const std::filesystem::path& place) {
        return place / (std::string(PreferenceStore::k_FileName) + "-wal");
    };
    const std::string log = *Files::Read(logOf(folder.path));
    ASSERT_GT(log.size(), 20'000);

    struct Case {
        const char* what;
        std::string log;
        bool isKept;
        char letterLeft;
    };
    std::string flipped = log;
    flipped[200] = static_cast<char>(~flipped[200]);
    for (const auto& [what, damaged, isKept, letterLeft] :
         {Case{"a flipped byte in the first transaction", flipped, true, '-'},
          Case{"a torn last transaction", log.substr(0, log.size() - 100), false, 'o'},
          Case{"a whole log", log, false, 'n'}}) {
        const TemporaryFolder copy;
        std::filesystem::copy_file(file, copy.path / PreferenceStore::k_FileName);
        ASSERT_FALSE(Files::Replace(logOf(copy.path), damaged));
        const char letter = PreferenceStore(copy.path).GetString("a", "-").front();
        EXPECT_EQ(letter, letterLeft) << what;
        const auto kept = Files::Read(copy.path / "preferences.damaged-1.db-wal");
        EXPECT_EQ(kept.has_value(), isKept) << what;
        if (kept) EXPECT_TRUE(*kept == damaged) << what;
    }
}

/// Pays for one stage a frame. The price and the stage are in different sections of the save.
class KilledGameTest : public PreferenceStoreTest {
protected:
    static constexpr int64_t k_Budget = 1'000'000'000;

    KilledGameTest() {
        LoadShippedTables();
        // It pays for more stages than the game has, which loading would otherwise bring back within them.
        GameData::Instance().constants[MetaData::k_ConstantID_StageMax] = std::numeric_limits<int>::max();
    }
    ~KilledGameTest() override {
        SaveData::DestroyInstance();
        GameData::Instance().InitData();
        munmap(lastFinishedStage, sizeof *lastFinishedStage);
    }

    static void Load() {
        SaveData::DestroyInstance();
        Save().LoadPrevOrSaveFirst();
    }

    [[noreturn]] void PayForEver() const {
        const Services services({}, folder.path, {});
        Load();
        while (true) {
            Save().DecreasePowder(1);
            Save().SaveCore();
            Save().SetStage(Save().stage() + 1);
            Save().SaveCities();
            RunFrames();
            *lastFinishedStage = Save().stage();
        }
    }

    std::atomic<int>* const lastFinishedStage =
        new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<int>(0);
};

TEST_F(KilledGameTest, AlwaysOpensOnTheEndOfSomeFrame) {
    {
        const Services services({}, folder.path, {});
        Load();
        Save().IncreasePowder(k_Budget - Save().powder() - Save().stage());
        Save().SaveAll();
    }
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        const int stageBefore = *lastFinishedStage;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) PayForEver();
        // Three rounds in four wait until it plays; the others catch it while it opens the store.
        for (int waited = 0; round % 4 != 0 && *lastFinishedStage == stageBefore && waited < 10'000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const Services services({}, folder.path, {});
        ASSERT_FALSE(services.preferences->TakeProblem());
        // A kill tears at most the transaction it interrupts, which is no damage to keep.
        ASSERT_FALSE(std::filesystem::exists(folder.path / "preferences.damaged-1.db-wal")) << "round " << round;
        Load();
        ASSERT_EQ(Save().powder() + Save().stage(), k_Budget) << "round " << round;
        ASSERT_GE(Save().stage(), *lastFinishedStage);
    }
    EXPECT_GE(*lastFinishedStage, 150);
}

}  // namespace
