/*
 * Builds small object trees from markup and checks the order in which `Renderer` draws them, along
 * with the view, camera and sprite measures that drawing relies on. Each `DrawProbe` appends its
 * object's name to one shared string, so the string spells out the drawing order. `Drawn` builds a
 * frame and takes that string away, which leaves it empty for the next frame.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"
#include "tests/support/EngineTest.h"

namespace {
std::string g_Drawn;
}

/// Notes its object's name when it is drawn.
class DrawProbe : public Drawable {
public:
    bool throws = false;

    void Draw(DrawList&) override {
        // Thrown before the name is noted, so a failing probe leaves no trace in the drawn string.
        if (throws) throw std::runtime_error("cannot draw");
        g_Drawn += Object().Name();
    }

    COMPONENT(DrawProbe, Drawable, FIELDS(throws))
};
DEFINE_COMPONENT(DrawProbe)

namespace {

struct RendererTest : EngineTest {
    RendererTest() { AddAsset("text", "SortingLayers", "# Back to front\nSky\nDefault\nUI\n"); }
    ~RendererTest() override { View::SetPixelSize(720, 1280); }

    std::string Drawn() {
        renderer.BuildFrame();
        return std::exchange(g_Drawn, {});
    }

    Renderer renderer;
};

// Names follow the expected order, each settled by one rule. "a" comes first by its layer despite
// order 9, "b" goes behind "c" by depth although it is lower, "c" behind "d" by height, and "d"
// before "e" by age.
TEST_F(RendererTest, SortsByLayerThenOrderThenDepthThenHeightThenAge) {
    const Ref<SceneObject> root = Build(R"(<Object>
        <DrawProbe id="g" layer="UI" order="-9"/> <DrawProbe id="f" order="1" position="0,9"/>
        <DrawProbe id="d"/> <DrawProbe id="e"/> <DrawProbe id="c" position="0,1"/>
        <DrawProbe id="b" depth="1" position="0,-5"/> <DrawProbe id="a" layer="Sky" order="9"/></Object>)");
    EXPECT_EQ(Drawn(), "abcdefg");

    root->FindDescendant("d")->SetActive(false);
    root->FindDescendant("g")->Destroy();
    RunFrames();
    EXPECT_EQ(Drawn(), "abcef");
    // Back in its old place before "e": switching an object off and on does not make it younger.
    root->FindDescendant("d")->SetActive(true);
    EXPECT_EQ(Drawn(), "abcdef");
}

TEST_F(RendererTest, AGroupSortsAsOneAndFollowsTheTree) {
    const Ref<SceneObject> root = Build(R"(<Object>
        <SortingGroup id="rig" order="2">
          <DrawProbe id="C" order="99"/> <DrawProbe id="A" order="-99"/> <DrawProbe id="B" order="-99" position="0,5"/>
          <DrawProbe id="x" order="-1" sortAlone="true"/>
        </SortingGroup>
        <Object id="loose"><DrawProbe id="y" order="1"/><DrawProbe id="z" order="3"/></Object></Object>)");
    // The group takes its place at order 2, between "y" and "z", while "x" sorts outside it at -1.
    // Height does not count inside a group, or "B" at 5 would come before "A".
    EXPECT_EQ(Drawn(), "xyABCz");

    root->FindDescendant("A")->SetParent(root);
    EXPECT_EQ(Drawn(), "AxyBCz");
    root->FindDescendant("loose")->Add<SortingGroup>();
    EXPECT_EQ(Drawn(), "AxyzBC");
}

TEST_F(RendererTest, ADrawableThatThrowsSpoilsOnlyItself) {
    Build(R"(<Object><DrawProbe id="bad" throws="true"/><DrawProbe id="good"/></Object>)");
    EXPECT_EQ(Drawn(), "good");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bad")));
}

TEST_F(RendererTest, TheViewGrowsWithTheWindowAndTheCameraFollows) {
    const Ref<Camera> camera = Build(R"(<Camera position="2,1" halfHeight="8"/>)")->Get<Camera>();
    // The larger of 720 / width and 1280 / height sets the scale: 1280 / 640 = 2 here, 720 / 360 =
    // 2 below.
    View::SetPixelSize(1000, 640);
    EXPECT_EQ(View::size(), Vec2(2000, 1280));
    View::SetPixelSize(360, 800);
    EXPECT_EQ(View::size(), Vec2(720, 1600));
    EXPECT_EQ(View::FromPixel({0, 100}), Vec2(0, 1400));

    // Half the view, 800, shows 8 world units, so one is 100: 360 + 100 and 800 - 200.
    EXPECT_EQ(camera->WorldToScreen({3, -1}), Vec2(460, 600));
    EXPECT_LT(glm::distance(camera->ViewportToWorld({1, 1}), camera->visibleRect().max), 1e-4f);
}

TEST_F(RendererTest, ASpriteIsMeasuredInPicturePixelsFromItsBottomLeft) {
    const auto pack = AssetPack::InMemory();
    pack->Add("atlas", "page", "");
    pack->Add("sprite", "Tower", "", "page 10 20 60 90 30 75 1.5 3 6 9 12 1");
    pack->Add("sprite", "Torn", "", "page 10 20");

    const SpritePtr sprite = pack->Find<Sprite>("Tower");
    // Sizes are divided by 1.5, and the pivot's 75 counts from the top: (90 - 75) / 1.5 = 10 below
    // it.
    EXPECT_EQ(sprite->bounds(), (Rect{{-20, -10}, {20, 50}}));
    EXPECT_EQ(sprite->AtlasPoint({0, 0}), Vec2(10, 110));
    EXPECT_EQ(sprite->border.top, 4);
    EXPECT_TRUE(sprite->opaque);
    EXPECT_THROW(pack->Find<Sprite>("Torn"), std::runtime_error);
    pack->DropLoaded();
}

}  // namespace
