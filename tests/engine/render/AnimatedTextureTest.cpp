/*
 * Checks how an animated texture picks a frame from elapsed time, fits a picture onto a face, and
 * switches between its clip and a held picture. The timing and placing tests call static functions
 * with plain numbers. The others build a component on sprites registered by the fixture, whose
 * names are the clip name plus a frame number.
 */
#include "engine/assets/Assets.h"
#include "engine/render/AnimatedTexture.h"
#include "tests/support/EngineTest.h"

namespace {

struct AnimatedTextureTest : EngineTest {
    AnimatedTextureTest() {
        AddAsset("atlas", "page", "");
        // A gap after the third frame ends the clip there.
        for (const char* name : {"Wave0", "Wave1", "Wave2", "Wave4", "Still"})
            AddAsset("sprite", name, "", "page 0 0 40 20 20 10 1 0 0 0 0");
    }
};

TEST(AnimatedTextureTiming, CountsFramesFromTheStartAndWrapsAround) {
    struct Case {
        double seconds;
        float framesPerSecond;
        int count, frame;
    };
    // At 6 frames a second, 0.16 s gives 0.96 and stays on frame 0, while 0.17 s gives 1.02 and
    // moves to frame 1. At 0.7 s the result is 4.2, which wraps to 0 of 4. A rate of 0 holds the
    // first frame, and a count of 0 gives -1.
    for (const Case& c : {Case{0, 6, 4, 0}, Case{0.16, 6, 4, 0}, Case{0.17, 6, 4, 1}, Case{0.5, 6, 4, 3},
                          Case{0.7, 6, 4, 0}, Case{1000.1, 6, 4, 0}, Case{3, 0, 4, 0}, Case{3, 6, 0, -1}}) {
        EXPECT_EQ(AnimatedTexture::FrameAt(c.seconds, c.framesPerSecond, c.count), c.frame)
            << c.seconds << " s at " << c.framesPerSecond << " of " << c.count;
    }
}

TEST(AnimatedTexturePlacing, StretchesOrKeepsProportionsInsideTheFace) {
    EXPECT_EQ(AnimatedTexture::PlaceOnFace({40, 20}, {1, 1}, false), (Rect{{-0.5f, -0.5f}, {0.5f, 0.5f}}));
    // Keeping proportions, 40 by 20 fills the width of 1 and takes half the height, so y runs from
    // -0.25 to 0.25.
    EXPECT_EQ(AnimatedTexture::PlaceOnFace({40, 20}, {1, 1}, true), (Rect{{-0.5f, -0.25f}, {0.5f, 0.25f}}));
    EXPECT_EQ(AnimatedTexture::PlaceOnFace({20, 40}, {2, 1}, true), (Rect{{-0.25f, -0.5f}, {0.25f, 0.5f}}));
}

TEST_F(AnimatedTextureTest, PlaysItsClipFrameByFrameUntilAPictureHoldsTheFace) {
    const Ref<SceneObject> board = Build(R"(<AnimatedTexture clip="Wave" framesPerSecond="6"/>)");
    auto& texture = *board->GetPointer<AnimatedTexture>();
    RunFrames();
    ASSERT_EQ(texture.frameCount(), 3);
    EXPECT_EQ(texture.shown()->name, "Wave0");

    RunSeconds(0.25);
    EXPECT_EQ(texture.frame, 1);
    EXPECT_EQ(texture.shown()->name, "Wave1");
    // Half a second at 6 frames a second is three frames, which brings a clip of three back to 0.
    RunSeconds(0.25);
    EXPECT_EQ(texture.frame, 0);

    texture.ShowPicture(Assets::Find<Sprite>("Still"));
    RunSeconds(0.3);
    EXPECT_EQ(texture.shown()->name, "Still");
    // A null picture gives the face back to the clip, and Resync then starts it from its first
    // frame.
    texture.ShowPicture(nullptr);
    texture.Resync();
    RunFrames();
    EXPECT_EQ(texture.shown()->name, "Wave0");
}

TEST_F(AnimatedTextureTest, AClipWithNoFramesShowsNothing) {
    const Ref<SceneObject> board = Build(R"(<AnimatedTexture clip="Missing"/>)");
    auto& texture = *board->GetPointer<AnimatedTexture>();
    RunFrames(3);
    EXPECT_EQ(texture.frame, -1);
    EXPECT_EQ(texture.shown(), nullptr);

    // A clip name changed while running is picked up by the next frame, even after one that had no
    // frames.
    texture.clip = "Wave";
    RunFrames();
    EXPECT_EQ(texture.frameCount(), 3);
}

}  // namespace
