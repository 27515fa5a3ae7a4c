/*
 * Shows the codex list and its detail panel over the real save data and tables, and checks that
 * both follow what has been collected. Monsters are added through Save, and a frame is run before
 * the open tiles are read again. The tiles, the counters and the new marks have separate rules,
 * and an extra monster without a tile is there to tell them apart.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/collections/codex/CollectionItem.h"
#include "game/collections/codex/HQCollectionDetailPanel.h"
#include "game/collections/codex/HQCollectionPanel.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "tests/support/OutsideTest.h"
#include "tests/support/UiTest.h"

namespace {

using testing::ElementsAre;

/// The shipped codex screens, with one monster more that has no place in the codex and no library text.
class CodexTest : public UiTest<OutsideTest> {
protected:
    CodexTest() {
        Save().AddFinishedTutorial(MetaData::k_TutorialID_Collection);
        // An order of 0 keeps a monster out of the list. It borrows an existing name text, but no
        // library text is added under its own ID.
        Tables().monsters.Add("Stowaway", Row(MonsterData{.order = 0, .nameTextID = "Monster_Skitter"}));
        Tables().text["Codex_NoLibrary"] = "N/A";
        Tables().text["Library_Skitter"] = "A crab.";
    }

    std::vector<std::string> Tiles() const {
        std::vector<std::string> names;
        // Tiles are named by monster ID, which is also how Tile finds them.
        for (SceneObject* tile : Find("contentTransform").Object().Children()) names.push_back(tile->Name());
        return names;
    }
    CollectionItem& Tile(std::string_view monsterID) const { return Find<CollectionItem>(monsterID); }
};

TEST_F(CodexTest, ListsTheMonstersThatHaveAPlaceAndCountsEveryOneCollected) {
    Save().AddKaijuCollection("Stowaway");
    Save().AddKaijuCollection("Driftbell");
    Show(R"(<HQCollectionPanel id="panel"/>)");
    RunFrames(3);

    const std::vector<std::string> tiles = Tiles();
    // An assertion, because the next line reads the first three tiles and must not run past the
    // end.
    ASSERT_EQ(tiles.size(), 19);
    EXPECT_THAT(std::vector(tiles.begin(), tiles.begin() + 3), ElementsAre("Skitter", "Driftbell", "Sporeling"));
    EXPECT_EQ(std::ranges::count(tiles, "Stowaway"), 0);
    // The current count includes Stowaway, which has no tile, while the maximum is the number of
    // tiles.
    EXPECT_EQ(Find<Text>("countCurrent").GetText(), "2");
    EXPECT_EQ(Find<Text>("countMax").GetText(), "19");

    // Still to find: named, locked, unmarked and shut.
    CollectionItem& skitter = Tile("Skitter");
    EXPECT_EQ(skitter.nameText->GetText(), "Skitter");
    EXPECT_TRUE(skitter.lockObject->IsActive());
    EXPECT_FALSE(skitter.newObject->IsActive());
    EXPECT_FALSE(skitter.Get<Button>()->IsInteractable());
    CollectionItem& driftbell = Tile("Driftbell");
    EXPECT_FALSE(driftbell.lockObject->IsActive());
    EXPECT_TRUE(driftbell.newObject->IsActive());
    EXPECT_TRUE(driftbell.Get<Button>()->IsInteractable());

    // A tile follows the codex while it shows: collected, it opens; a sixth new monster takes the oldest mark.
    for (const char* monster : {"Skitter", "Sporeling", "Spindle", "Brinemaw"}) Save().AddKaijuCollection(monster);
    RunFrames();
    EXPECT_FALSE(skitter.lockObject->IsActive());
    EXPECT_TRUE(skitter.Get<Button>()->IsInteractable());
    EXPECT_TRUE(skitter.newObject->IsActive());
    EXPECT_TRUE(driftbell.newObject->IsActive());
    Save().AddKaijuCollection("Mycelord");
    RunFrames();
    EXPECT_FALSE(driftbell.newObject->IsActive());
    EXPECT_TRUE(Tile("Mycelord").newObject->IsActive());
    // Losing a mark does not lower the count: the two from the start, four more and Mycelord make
    // 7, Stowaway included.
    EXPECT_EQ(Find<Text>("countCurrent").GetText(), "7");
}

TEST_F(CodexTest, AnEntryShowsTheLibraryOrSaysThereIsNoneAndTakesTheNewMarkAway) {
    Save().AddKaijuCollection("Stowaway");
    Save().AddKaijuCollection("Skitter");
    Show(R"(<CodexDetail id="detail" active="true"/>)");
    auto& detail = Find<HQCollectionDetailPanel>("detail");

    // Opening an entry takes away the mark of that monster alone, so Skitter's is still there.
    // With no library text of its own, the entry falls back to Codex_NoLibrary.
    detail.Init("Stowaway");
    EXPECT_EQ(detail.infoText->GetText(), "N/A");
    EXPECT_THAT(Save().GetCollectionNewIDs(), ElementsAre("Skitter"));
    detail.Init("Skitter");
    EXPECT_EQ(detail.infoText->GetText(), "A crab.");
    EXPECT_EQ(detail.nameText->GetText(), "Skitter");
    EXPECT_TRUE(Save().GetCollectionNewIDs().empty());
    // The mark is gone, but the monster stays collected.
    EXPECT_TRUE(Save().IsCollected("Skitter"));
}

}  // namespace
