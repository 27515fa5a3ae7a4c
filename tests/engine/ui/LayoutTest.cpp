/*
 * Lays out small markups on a 720 x 1280 screen and compares the boxes as text, counted from the
 * bottom left corner with y upwards. Most checks read a box straight after a change, without a
 * frame in between. The screen size is global, so the fixture's destructor restores it.
 */
#include "engine/render/View.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

namespace {
class LayoutTest : public UiTest<> {
protected:
    ~LayoutTest() override { View::SetPixelSize(720, 1280); }

    /// "left,bottom widthxheight" on the screen.
    std::string Box(std::string_view id) const {
        const Rect rect = Find(id).ScreenRect();
        return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    }
};

TEST_F(LayoutTest, PlacesByAnchorsAndLayouts) {
    // Margins go left, top, right, bottom: 1,2,3,4 leaves 716 x 1274 at (1,4). A row skips
    // inactive and anchored children, so the first one is 5 + 40 + 10 + 40 + 5 = 100 wide. Growing
    // children share what is left: 720 - 100 - 20 = 600 splits 1 to 2 into 200 and 400, and x
    // starts at 320. In the three-column grid an auto cell is (720 - 60) / 3 = 220 wide, and the
    // fifth widget is second in the second row. A width of 250 holds two cells of 100, so five
    // take three rows.
    const std::pair<std::string, std::string> cases[] = {
        {"<Widget id='x' anchor='top-left' at='16,-16' size='200,64'/>", "16,1200 200x64"},
        {"<Widget id='x' anchor='fill' margin='1,2,3,4'/>", "1,4 716x1274"},
        {"<Widget id='x' anchor='fill-bottom' height='80' margin='16'/>", "16,16 688x80"},
        {"<Widget id='x' size='100'/>", "310,590 100x100"},
        {"<Object><Widget id='x'/></Object>", "0,0 720x1280"},
        {"<Row id='x' gap='10' padding='5'><Widget size='40,20'/><Widget size='40,30'/>"
         "<Widget size='99' active='false'/><Widget size='99' anchor='top'/></Row>",
         "310,620 100x40"},
        {"<Row anchor='fill' gap='10'><Widget size='100'/><Widget grow='1'/><Widget id='x' grow='2' "
         "height='20'/></Row>",
         "320,630 400x20"},
        {"<Row anchor='fill' align='spread' valign='top'><Widget size='20'/><Widget id='x' size='20'/></Row>",
         "700,1260 20x20"},
        {"<Row anchor='left' size='100,10'><Widget size='40,10'/><Row id='x'><Widget size='90,10'/></Row></Row>",
         "40,635 60x10"},
        {"<Column anchor='fill' gap='8'><Widget height='72'/><Widget id='x' grow='1' margin='10'/></Column>",
         "10,10 700x1180"},
        {"<Grid anchor='fill' columns='3' gap='30,10' cell='auto,100'><Repeat count='4'><Widget/></Repeat>"
         "<Widget id='x'/></Grid>",
         "250,1070 220x100"},
        {"<Grid id='x' anchor='bottom-left' width='250' cell='100,50'><Repeat count='5'><Widget/></Repeat></Grid>",
         "0,0 250x150"},
    };
    for (const auto& [markup, box] : cases) {
        Show(markup);
        EXPECT_EQ(Box("x"), box) << markup;
    }
}

TEST_F(LayoutTest, FollowsChangesAtOnce) {
    Show(
        "<Column id='list' anchor='top-left' width='200'><Widget id='a' height='10'/><Widget id='b' "
        "height='20'/></Column>");
    Find("a").SetHeight(50);
    EXPECT_EQ(Box("b"), "0,1210 200x20");
    Find("b").Object().SetSiblingIndex(0);
    EXPECT_EQ(Box("b"), "0,1260 200x20");
    Find("b").SetActive(false);
    Find("b").SetHeight(5);
    // A hidden child takes no room, but its new height is kept: the list is 50 high now and 55
    // once b is back.
    EXPECT_EQ(Box("list"), "0,1230 200x50");
    Find("b").SetActive(true);
    EXPECT_EQ(Box("list"), "0,1225 200x55");

    View::SetPixelSize(720, 1600);
    RunFrames();
    EXPECT_EQ(Box("list"), "0,1545 200x55");
}

TEST_F(LayoutTest, AMoveByHandOutlastsTheNextLayout) {
    Show("<Widget id='x' anchor='top' size='100'/>");
    Find("x").SetPosition({100, 1000});
    Find("x").SetWidth(200);
    RunFrames();
    // The position set is that of the middle of the top edge, where the widget is anchored, so the
    // new width grows to both sides: x runs from 0 to 200 around 100. As an offset from the anchor
    // at (360,1280) that is (-260,-280).
    EXPECT_EQ(Box("x"), "0,900 200x100");
    EXPECT_EQ(Find("x").At(), Vec2(-260, -280));
}

TEST_F(LayoutTest, AWidgetLiftedOutOfALayoutKeepsItsBoxAndFindsItsWayBack) {
    Show(
        "<Row id='row' anchor='fill-bottom' height='80' valign='stretch'><Widget id='x' grow='1'/><Widget "
        "grow='1'/></Row>"
        "<Widget id='over'/>");
    SceneObject& lifted = Find("x").Object();
    lifted.SetParent(&Find("over").Object(), Keep::WorldPlace);
    RunFrames();
    EXPECT_EQ(Box("x"), "0,0 360x80");
    // Coming back without keeping its place, it becomes the last child and gets the right half of
    // the row, not its old left one.
    lifted.SetParent(&Find("row").Object());
    RunFrames();
    EXPECT_EQ(Box("x"), "360,0 360x80");
}

TEST_F(LayoutTest, TextGrowsItsColumnOrShrinksOrIsReported) {
    Show("<Column id='column' width='200'><Text id='free' text='Hi'/></Column><Text id='boxed' size='200,30'/>");
    const float oneLine = Find("column").Size().y;
    Find<Text>("free").SetText("A sentence that needs several lines here");
    EXPECT_GT(Find("column").Size().y, 1.9f * oneLine);

    Find<Text>("boxed").SetText("Only fits when small");
    // A text that can shrink enough to fit its box is no fault; only one that is still too large
    // at its smallest size is listed.
    EXPECT_THAT(Text::FindFaults(), testing::IsEmpty());
    Find<Text>("boxed").SetText("A sentence that cannot fit at any size that may be read");
    EXPECT_THAT(Text::FindFaults(), testing::ElementsAre(testing::HasSubstr("boxed")));
}
}  // namespace

TEST_F(LayoutTest, AScreenBetweenWholeRowsKeepsItsFractionSoTheTopEdgeIsTheScreensEdge) {
    // 1080 x 2401 is 720 x 1600.67 on the canvas; a height cut to 1600 would leave a strip above the top bar.
    View::SetPixelSize(1080, 2401);
    Show("<Widget id='bar' anchor='fill-top' height='100'/>");
    EXPECT_FLOAT_EQ(View::height(), 2401.0f * 720 / 1080);
    EXPECT_FLOAT_EQ(Find("bar").ScreenRect().max.y, View::height());
    // Pixels count from the top, so the upper edge of the bar must land on 0.
    EXPECT_FLOAT_EQ(View::ToPixel(Find("bar").ScreenRect().max).y, 0);
}
