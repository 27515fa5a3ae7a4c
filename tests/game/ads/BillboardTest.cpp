/*
 * Builds billboard objects from markup and checks which clip, board sprite, sorting order and
 * channel each display ends up with, and when an ad texture shows its clip or a loaded ad.
 * Building a BillboardAdSetting fills the registry in BillboardAdData, from which both Pick and
 * the displays under a BillboardAdGroup draw. The registry remembers the themes already shown
 * until the current city changes, so the order of picks within a test matters. Billboard loads end
 * up in ScriptedAds, where the test answers them by hand between stretches of time.
 */
#include <set>

#include "engine/scene/SceneObject.h"
#include "game/ads/billboard/AdChannelTexture.h"
#include "game/ads/billboard/BillboardAdData.h"
#include "game/ads/billboard/BillboardAdDisplay.h"
#include "game/ads/billboard/BillboardAdGroup.h"
#include "game/ads/billboard/BillboardAdSetting.h"
#include "game/ads/billboard/SimpleBillboardAdTexture.h"
#include "tests/game/ads/ScriptedAds.h"
#include "tests/support/RulesTest.h"

namespace {

/// Three themes of wide clips, each with its board, and two tall clips, one of which shares a theme with a wide one.
constexpr const char* k_Setting = R"(<Object with="BillboardAdSetting" App_Id="app">
    <BillboardAdSetting.CustomDefaultClips Type="Horizontal" Theme="theme00" ClipName="Sea"/>
    <BillboardAdSetting.CustomDefaultClips Type="Horizontal" Theme="theme01" ClipName="Pack"/>
    <BillboardAdSetting.CustomDefaultClips Type="Horizontal" Theme="theme02" ClipName="City"/>
    <BillboardAdSetting.CustomDefaultClips Type="Vertical" Theme="theme00" ClipName="TallSea"/>
    <BillboardAdSetting.CustomDefaultClips Type="Vertical" Theme="theme03" ClipName="Card"/>
    <BillboardAdSetting.DefaultBoards GroupName="Wide" Type="Horizontal">
      <BoardList Theme="theme00" Board="Wide00"/> <BoardList Theme="theme01" Board="Wide01"/>
      <BoardList Theme="theme02" Board="Wide02"/>
    </BillboardAdSetting.DefaultBoards>
    <BillboardAdSetting.DefaultBoards GroupName="Tall" Type="Vertical"/>
  </Object>)";

// Each test starts with the sprites and the setting in place, so the registry already holds the
// three wide and two tall clips.
class BillboardTest : public RulesTest {
protected:
    // The assets come before the setting, whose boards name the sprites Wide00 to Wide02.
    BillboardTest() {
        AddAsset("text", "SortingLayers", "Background\nDefault\nUI\n");
        AddAsset("atlas", "page", "");
        // Sea0 and Sea1 are the two frames of the clip Sea, Plain is the board a display starts
        // with, and Poster is the picture a loaded ad brings.
        for (const char* name : {"Plain", "Wide00", "Wide01", "Wide02", "Sea0", "Sea1", "Poster"}) {
            AddAsset("sprite", name, "", "page 0 0 40 20 20 10 1 0 0 0 0");
        }
        // A known starting city makes the later move to London_New a real change of city.
        SaveData::Instance().SetCurrentCityID("Tokyo_New");
        setting = Build(k_Setting);
    }

    static BillboardAdData& Data() { return BillboardAdData::Instance(); }

    /// What a display of that group comes to: its clip, and the name of its board.
    static std::pair<std::string, std::string> Pick(const std::string& group) {
        // GetRandomeCustomClips overwrites this when it chooses a clip, so "Own" coming back means
        // that nothing was chosen. The sprite passed in comes back in the same way when there is
        // no board to replace it.
        std::string clip = "Own";
        const SpritePtr own = Assets::Find<Sprite>("Plain");
        const SpritePtr board = Data().GetRandomeCustomClips(group, clip, own);
        return {clip, board->name};
    }

    // Member initialisers run before the constructor body, so the scripted service is in place
    // when the setting is built. The services own it and this is only a reference, so services.ads
    // must not be replaced during a test.
    ScriptedAds& ads = static_cast<ScriptedAds&>(*(services.ads = std::make_unique<ScriptedAds>()));
    Ref<SceneObject> setting;
};

// Five displays compete for three wide themes: three of them get one theme each, and the other two
// keep their own clip and board.
TEST_F(BillboardTest, TheBoardsOfOneCityShareNoThemeAndTheRestKeepTheirOwn) {
    const Ref<SceneObject> group = Build(R"(<Object with="BillboardAdGroup" PlacementCity="London"
                                                   displaies="a b c d e">
        <Repeat each="a b c d e">
          <SpriteRenderer id="{item}" with="BillboardAdDisplay" sprite="Plain" boardType="Wide" posfixCh="{item}"
                          sortingLayerName="Background" sortingLayer="40" AATexture="face">
            <BillboardAdTexture id="face" defaultClip="Own"/>
          </SpriteRenderer>
        </Repeat>
      </Object>)");
    // The displays are checked only after frames have run, since their channel names, clips and
    // boards are not part of the markup.
    RunFrames();

    std::set<std::string> clips;
    int keptTheirOwn = 0;
    for (const auto& display : group->GetAllInChildren<BillboardAdDisplay>()) {
        EXPECT_EQ(display->channelName, "London_" + display->posfixCh);
        // The ad lies one step above its board on the same layer: the board stays at 40, the
        // texture gets 40 + 1 = 41.
        EXPECT_EQ(display->AATexture->sortingLayer, 41);
        EXPECT_EQ(display->AATexture->layer.name(), "Background");
        EXPECT_EQ(display->rend->order, 40);
        const std::string& clip = display->AATexture->defaultClip;
        if (clip == "Own") {
            ++keptTheirOwn;
            EXPECT_EQ(display->rend->sprite->name, "Plain");
            continue;
        }
        // Duplicates would vanish in the set, so finding all three names among the three displays
        // that changed proves that none was given twice.
        clips.insert(clip);
        // Each clip comes with the board of its theme.
        EXPECT_EQ(display->rend->sprite->name, clip == "Sea" ? "Wide00" : clip == "Pack" ? "Wide01" : "Wide02");
    }
    EXPECT_EQ(clips, (std::set<std::string>{"Sea", "Pack", "City"}));
    EXPECT_EQ(keptTheirOwn, 2);
}

// Themes are used up across groups: the wide picks take theme00, which also rules out TallSea for
// the tall group.
TEST_F(BillboardTest, AThemeShownByAnyBoardOfTheCityIsFreeAgainInTheNextCity) {
    std::set<std::string> wide;
    // The order is random, but three picks from three themes must give three different clips.
    for (int board = 0; board < 3; ++board) wide.insert(Pick("Wide").first);
    EXPECT_EQ(wide.size(), 3u);
    // The tall group has no boards of its own: the clip is chosen, and the board stays.
    EXPECT_EQ(Pick("Tall"), (std::pair<std::string, std::string>{"Card", "Plain"}));
    // Now theme00 is taken by Sea and theme03 by Card, so no tall clip is left and the clip passed
    // in stays.
    EXPECT_EQ(Pick("Tall"), (std::pair<std::string, std::string>{"Own", "Plain"}));

    SaveData::Instance().SetCurrentCityID("London_New");
    // Both tall clips are free again and either may come, so the test only asks that one was
    // chosen.
    EXPECT_NE(Pick("Tall").first, "Own");
    // The pick itself moves the registry on to the new city.
    EXPECT_EQ(Data().prevCity, "London_New");
}

// Two ways to find nothing: a group that was never added, and a group whose shape has no clips.
TEST_F(BillboardTest, AGroupOrShapeThatIsNotRegisteredChangesNothing) {
    EXPECT_EQ(Pick("Unknown"), (std::pair<std::string, std::string>{"Own", "Plain"}));
    Data().AddCustomDefaultBoards({.GroupName = "Round", .Type = AdPlacementType::Horizontal_1_33});
    EXPECT_EQ(Pick("Round"), (std::pair<std::string, std::string>{"Own", "Plain"}));

    // A new setting fills the registry afresh.
    Data().AddCustomDefaultClips(AdPlacementType::Horizontal_1_33, DefaultTheme::theme05, "Round");
    // Building the setting a second time must replace the entries. Appending them would leave six
    // horizontal clips instead of three, and would keep the extra shape added above.
    Build(k_Setting);
    EXPECT_FALSE(Data().DefaultClips.contains(AdPlacementType::Horizontal_1_33));
    EXPECT_EQ(Data().DefaultClips[AdPlacementType::Horizontal].size(), 3u);
}

// On a device the running platform decides and TestPlatform is ignored, so Android with a test
// platform of iOS still gives "android". Only on the desktop does TestPlatform choose, and None
// then gives the separate test key.
TEST_F(BillboardTest, TheKeyFollowsThePlatformAndOnTheDesktopTheTestPlatform) {
    using Running = BillboardAdSetting::RunningPlatform;
    using Debug = BillboardAdSetting::DebugPlatform;
    BillboardAdSetting& keys = *setting->GetPointer<BillboardAdSetting>();
    keys.AOS_AppKey = "android";
    keys.iOS_AppKey = "ios";
    keys.TEST_AOS_AppKey = "test";
    struct Case {
        Running running;
        Debug testPlatform;
        std::string key;
    };
    for (const Case& c :
         {Case{Running::Android, Debug::iOS, "android"}, Case{Running::Android, Debug::None, "android"},
          Case{Running::iOS, Debug::Android, "ios"}, Case{Running::Desktop, Debug::iOS, "ios"},
          Case{Running::Desktop, Debug::Android, "android"}, Case{Running::Desktop, Debug::None, "test"}}) {
        keys.TestPlatform = c.testPlatform;
        // The two numbers name the failing case.
        EXPECT_EQ(keys.AppKeyFor(c.running), c.key) << static_cast<int>(c.running) << static_cast<int>(c.testPlatform);
    }
}

// ShowStat acts only when its value changes, while boardSwitch is applied again in each frame. The
// test tells them apart by switching each object against the group's setting and seeing who wins.
TEST_F(BillboardTest, StatisticsFollowEachChangeAndTheBoardSwitchHoldsEveryFrame) {
    const Ref<SceneObject> root = Build(R"(<Object>
        <Object id="stat" active="false"/> <Object id="board"/>
        <Object id="group" with="BillboardAdGroup" PlacementCity="Moon" stats="stat" boards="board"/>
      </Object>)");
    auto& group = *root->FindDescendant("group")->GetPointer<BillboardAdGroup>();
    const Ref<SceneObject> stat = root->FindDescendant("stat");
    const Ref<SceneObject> board = root->FindDescendant("board");

    group.ShowStat = true;
    RunFrames();
    EXPECT_TRUE(stat->IsActive());
    // Switched off behind the group's back. ShowStat is still true and has not changed, so the
    // overlay stays off.
    stat->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(stat->IsActive()) << "only a change of ShowStat reaches the overlays";

    group.boardSwitch = false;
    RunFrames();
    EXPECT_FALSE(board->IsActive());
    // The same interference with the board is undone by the next frame.
    board->SetActive(true);
    RunFrames();
    EXPECT_FALSE(board->IsActive());
}

// Three textures share a timeout of 0.5 seconds. The first load is never answered, the second
// brings a picture, and the third is answered without one.
TEST_F(BillboardTest, ATexturePlaysItsClipWhenNoAdComesInTimeAndAnAdWhenOneDoes) {
    const Ref<SceneObject> boards = Build(R"(<Object>
        <AdChannelTexture id="late" channelName="Tokyo_a" defaultClip="Sea" fallbackTimeout="0.5"/>
        <AdChannelTexture id="served" channelName="Tokyo_b" defaultClip="Sea" fallbackTimeout="0.5"/>
        <AdChannelTexture id="empty" channelName="Tokyo_c" defaultClip="Sea" fallbackTimeout="0.5"/>
      </Object>)");
    const auto texture = [&](const char* id) { return boards->FindDescendant(id)->GetPointer<AdChannelTexture>(); };
    RunFrames();
    // The loads are indexed below in the order of the markup, so a missing one has to stop the
    // test here.
    ASSERT_EQ(ads.billboardLoads.size(), 3u);
    EXPECT_EQ(ads.billboardLoads[0].first, "Tokyo_a");
    ads.billboardLoads[1].second("Poster");
    ads.billboardLoads[2].second("");
    RunSeconds(0.3);
    // At 0.3 seconds the unanswered texture still waits and shows nothing, while the answered ones
    // need not wait for the timeout.
    EXPECT_EQ(texture("late")->shown(), nullptr);
    EXPECT_EQ(texture("served")->shown()->name, "Poster");
    // Either frame of the clip may be up at this moment, so only the common start of their names
    // is compared.
    EXPECT_EQ(texture("empty")->shown()->name.substr(0, 3), "Sea");

    // This makes 0.6 seconds in all, past the timeout: the late texture now plays its two frames,
    // and the served one keeps its ad.
    RunSeconds(0.3);
    EXPECT_EQ(texture("late")->frameCount(), 2);
    EXPECT_TRUE(texture("late")->shown());
    EXPECT_EQ(texture("served")->shown()->name, "Poster");
}

// The simple component puts an AdChannelTexture on its own object, hands over channel and clip,
// turns the channel type into three flags and then disables itself.
TEST_F(BillboardTest, ASimpleTextureSetsUpAChannelByItsTypeAndStops) {
    struct Case {
        const char* type;
        bool staticContent, images, videos;
    };
    // Of the four types only StaticImage is static, and only the two video types allow videos;
    // DynamicVideo is the one that allows no images.
    for (const Case& c : {Case{"DynamicImageAndVideo", false, true, true}, Case{"DynamicVideo", false, false, true},
                          Case{"DynamicImage", false, true, false}, Case{"StaticImage", true, true, false}}) {
        const Ref<SceneObject> object = Build(fmt::format(
            R"(<Object with="SimpleBillboardAdTexture" channelName="Moon_a" channelType="{}" defaultClip="Sea"/>)",
            c.type));
        RunFrames();
        const auto* texture = object->GetPointer<AdChannelTexture>();
        ASSERT_TRUE(texture) << c.type;
        EXPECT_EQ(texture->channelName, "Moon_a");
        EXPECT_EQ(texture->defaultClip, "Sea");
        EXPECT_TRUE(texture->flipX);
        EXPECT_EQ(std::tuple(texture->staticContent, texture->imagesAllowed, texture->videosAllowed),
                  std::tuple(c.staticContent, c.images, c.videos))
            << c.type;
        EXPECT_FALSE(object->GetPointer<SimpleBillboardAdTexture>()->IsEnabled());
    }
}

}  // namespace
