#include "engine/os/Clock.h"
#include "engine/particles/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/text/TypeTextComponent.h"
#include "game/ui/controls/ButtonHoldDownAction.h"
#include "game/ui/controls/ToggleButton.h"
#include "game/ui/layout/SafeAreaUI.h"
#include "game/ui/layout/ScrollRectHorizontalSnap.h"
#include "game/ui/layout/ScrollRectSnap.h"
#include "game/ui/layout/TargetOffsetUI.h"
#include "game/ui/widgets/AnimationEventCallback.h"
#include "game/ui/widgets/ParticleResizer.h"
#include "game/ui/widgets/TimeText.h"
#include "game/ui/widgets/TweenPlayer.h"
#include "game/ui/widgets/UIRotator.h"
#include "tests/support/UiTest.h"

namespace {
using SmallWidgetTest = UiTest<>;

TEST_F(SmallWidgetTest, ACentredRowSnapsToItsItemsAndMayBeEmpty) {
    Show(
        "<Row id='full' with='ScrollRectSnap' gap='20'><Repeat count='4'><Widget size='200'/></Repeat></Row>"
        "<Row id='empty' with='ScrollRectSnap'/>");
    auto& snap = Find<ScrollRectSnap>("full");
    snap.Init();
    EXPECT_FLOAT_EQ(Find("full").At().x, 330);
    snap.GotoIndex(3);
    RunSeconds(1);
    EXPECT_NEAR(Find("full").At().x, -330, 10);
    Find("full").SetAt({100, 0});
    EXPECT_EQ(snap.GetCenterIndex(), 1);

    Find<ScrollRectSnap>("empty").Init();
    EXPECT_EQ(Find<ScrollRectSnap>("empty").GetCenterIndex(), 0);
}

TEST_F(SmallWidgetTest, BannersPageByThemselvesAndSnapTheWayTheyWereFlung) {
    Show(
        "<Widget id='view' size='400' with='ScrollView ScrollRectHorizontalSnap' horizontal='true' autoScroll='true' "
        "autoSnap='true' autoSnapImmediately='true'>"
        "<Row id='layoutGroup'><Repeat count='3'><Widget size='400'/></Repeat></Row></Widget>");
    auto& view = Find<ScrollView>("view");
    RunSeconds(1);
    for (const float expected : {0.5f, 1.0f, 0.0f}) {
        RunSeconds(3);
        EXPECT_NEAR(view.NormalizedPosition(), expected, 0.01f);
    }
    Drag({400, 640}, {340, 640});
    Input::Release(0, {340, 640});
    RunSeconds(1);
    EXPECT_NEAR(view.NormalizedPosition(), 0.5f, 0.01f);
}

TEST_F(SmallWidgetTest, SizesBlendHalfWayOnAScreenHalfWayToWide) {
    View::SetPixelSize(840, 1280);
    Show(
        "<Widget with='AspectRatioConverter'><AspectRatioConverter.height targetRectTransform='a' minValue='50'/>"
        "<top targetRectTransform='b' minValue='40'/><Widget id='a' size='100'/><Widget id='b' margin='20'/></Widget>");
    EXPECT_FLOAT_EQ(Find("a").Size().y, 75);
    EXPECT_FLOAT_EQ(Find("b").Margin().top, 30);
    View::SetPixelSize(720, 1280);
}

TEST_F(SmallWidgetTest, ANotchlessScreenKeepsTheTopEdgeOnTheScreen) {
    Show("<Widget with='SafeAreaUI' adjustHeight='50' targetRects='panel'><Widget id='panel'/></Widget>");
    auto& safeArea = *screen->GetInChildren<SafeAreaUI>();
    safeArea.Apply({{0, 0}, {720, 1280}}, {720, 1280});
    EXPECT_EQ(Find("panel").GetAnchor(), Anchor::Fill());
    safeArea.Apply({{0, 60}, {720, 1200}}, {720, 1280});
    EXPECT_FLOAT_EQ(Find("panel").GetAnchor().min.y, 60.0f / 1280);
    EXPECT_FLOAT_EQ(Find("panel").GetAnchor().max.y, 1250.0f / 1280);
}

TEST_F(SmallWidgetTest, ASlideSnapsWhenCloseAndStopsWhenPlacedDirectly) {
    Show("<Widget id='strip' size='100' with='TargetOffsetUI' speed='1'/>");
    auto& slide = Find<TargetOffsetUI>("strip");
    slide.SetTargetOffset(2);
    RunFrames();
    EXPECT_FLOAT_EQ(Find("strip").At().x, 2);
    EXPECT_FALSE(slide.moving);

    slide.SetTargetOffset(600);
    RunFrames(5);
    EXPECT_GT(Find("strip").At().x, 2);
    slide.SetDirectOffset(-40);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Find("strip").At().x, -40);
}

TEST_F(SmallWidgetTest, ASwitchReportsOnlyThePlayersFlips) {
    Show(
        "<Image id='switch' size='200,100' with='Button ToggleButton' sound='none' bodyText='label' "
        "image='switch' onColor='#00ff00' offColor='#ff0000'><Text id='label'/></Image>");
    auto& toggle = Find<ToggleButton>("switch");
    std::vector<bool> flips;
    toggle.onClick.Add([&](bool isOn) { flips.push_back(isOn); });
    toggle.SetIsOn(true);
    EXPECT_EQ(Find<Text>("label").GetText(), "ON");
    Tap(Middle("switch"));
    EXPECT_EQ(Find<Text>("label").GetText(), "OFF");
    EXPECT_THAT(flips, testing::ElementsAre(false));
}

TEST_F(SmallWidgetTest, AHeldButtonRepeatsUntilLetGo) {
    Show("<Image id='plus' size='100' solid='true' with='ButtonHoldDownAction'/>");
    int repeats = 0;
    Find<ButtonHoldDownAction>("plus").action.Add([&] { ++repeats; });
    Input::Press(0, Middle("plus"));
    RunSeconds(1);
    EXPECT_NEAR(repeats, 9, 1);
    Input::Release(0, Middle("plus"));
    const int held = repeats;
    RunSeconds(1);
    EXPECT_EQ(repeats, held);
}

TEST_F(SmallWidgetTest, AnAnimationCallbackRunsOnceAndAnEffectGrowsFromItsOwnSize) {
    Show(
        "<Widget id='fx' with='AnimationEventCallback ParticleResizer' particle='burst'>"
        "<Particles id='burst' radius='10' rate='4'/></Widget>");
    int calls = 0;
    auto& callback = Find<AnimationEventCallback>("fx");
    callback.SetCallback([&] { ++calls; });
    callback.OnCallback();
    callback.OnCallback();
    EXPECT_EQ(calls, 1);

    auto& burst = Find<Particles>("burst");
    Find<ParticleResizer>("fx").ApplyAllMultipliers(2);
    Find<ParticleResizer>("fx").ApplyAllMultipliers(3);
    EXPECT_FLOAT_EQ(burst.radius, 30);
    EXPECT_FLOAT_EQ(burst.rate, 12);
    screen->FindDescendant("fx")->SetActive(false);
    EXPECT_FLOAT_EQ(burst.radius, 10);
    EXPECT_FLOAT_EQ(burst.rate, 4);
}

TEST_F(SmallWidgetTest, ATweenRunsTheCallbacksOfItsPlaysOnceAtTheEnd) {
    AddAsset("animation", "Slide", "<Animations><Animation name='Slide'><MoveX keys='.5:8'/></Animation></Animations>");
    screen = Build("<Object with='Tween TweenPlayer' tween='Slide'/>");
    auto& player = *screen->Get<TweenPlayer>();
    int ends = 0, first = 0, second = 0, backwards = 0;
    player.onCompletePlay.Add([&] { ++ends; });
    player.Play([&] { ++first; });
    player.Play([&] { ++second; });
    RunSeconds(1);
    player.Play();
    RunSeconds(1);
    player.PlayBackwards([&] { ++backwards; });
    RunSeconds(1);
    EXPECT_EQ(screen->Position().x, 0);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(backwards, 1);
}

TEST_F(SmallWidgetTest, AClockShowsItsCitysTimeAndASpinnerTurnsAtOneSpeed) {
    using namespace std::chrono;
    Clock::UseFake(sys_days{2026y / December / 28} + 23h + 30min);
    Show("<Text id='clock' with='TimeText' targetText='clock' updatePeriod='1' utcOffset='9'/>");
    RunFrames();
    EXPECT_EQ(Find<Text>("clock").GetText(), "08:30:00");
    Clock::UseReal();

    Show("<Image id='spinner' with='UIRotator' speed='60'/>");
    auto& spinner = Find<UIRotator>("spinner");
    spinner.Rotate();
    spinner.Rotate();
    RunSeconds(1);
    EXPECT_NEAR(screen->FindDescendant("spinner")->LocalRotation(), -60, 2);
    spinner.Stop();
    const float stopped = screen->FindDescendant("spinner")->LocalRotation();
    RunSeconds(1);
    EXPECT_EQ(screen->FindDescendant("spinner")->LocalRotation(), stopped);
}

TEST_F(SmallWidgetTest, SpritesKeepTheirLayeringWhileTheirObjectMoves) {
    screen = Build(
        "<SortingOrderChild position='0,2.345'><SpriteRenderer id='a' order='9'/>"
        "<SpriteRenderer id='b' order='5'/></SortingOrderChild>");
    for (const int base : {-234, 150}) {
        RunFrames();
        EXPECT_EQ(Find<SpriteRenderer>("a").order, base);
        EXPECT_EQ(Find<SpriteRenderer>("b").order, base + 5);
        screen->SetPosition({0, -1.5f});
    }
}

TEST_F(SmallWidgetTest, TypingKeepsTagsAndCharactersWholeAndHidesMarkers) {
    Show("<Text id='x' with='TypeTextComponent'/>");
    auto& typist = Find<TypeTextComponent>("x");
    int completions = 0;
    typist.onComplete.Add([&] { ++completions; });
    typist.TypeText("<b>가나</b>[speed=0.5]é!");
    std::vector<std::string> seen;
    int frames = 0;
    for (; typist.IsSkippable(); ++frames, RunFrames()) {
        if (seen.empty() || seen.back() != Find<Text>("x").GetText()) seen.push_back(Find<Text>("x").GetText());
    }
    EXPECT_THAT(seen, testing::ElementsAre("<b>가</b>", "<b>가나</b>", "<b>가나</b>é", "<b>가나</b>é!"));
    EXPECT_NEAR(frames, 66, 4);

    typist.TypeText("a[speed=x]bc");
    typist.SkipTypeText();
    RunSeconds(1);
    EXPECT_EQ(Find<Text>("x").GetText(), "abc");
    EXPECT_EQ(completions, 2);
}
}  // namespace
