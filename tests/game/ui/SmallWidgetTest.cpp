#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/text/TypeTextComponent.h"
#include "game/ui/layout/ScrollRectHorizontalSnap.h"
#include "game/ui/layout/ScrollRectSnap.h"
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
