/*
 * Draws lists through a real `GraphicsDevice` on an unseen window and checks the pixels of the
 * bitmap that comes back. Most tests put each picture in a grid cell of its own, call
 * `DrawToBitmap`, then look up the colour at a cell's centre or just past its edge. Where the
 * handling of pages is tested, colours tell which page was drawn, and the pages' own read counts
 * tell whether the device kept a page or had to load it again. The device lasts for one test, so
 * the frames of a test share what it has loaded.
 */
#include <gmock/gmock.h>

#include "engine/core/Parse.h"
#include "engine/os/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/render/TestSprites.h"

namespace {

/// Ten canvas units to a pixel keeps software GL quick.
struct GraphicsDeviceTest : testing::Test {
    // 72 by 128 pixels show a canvas of 720 by 1280 units. The background's blue of 0.4 is 102 as
    // a byte, the number behind the blended results below.
    GraphicsDeviceTest() {
        View::SetPixelSize(72, 128);
        list.Clear({0, 0, 0.4f, 1});
    }
    // The pixel size belongs to `View` as a whole and outlives the fixture, so it is put back for
    // the tests that run afterwards.
    ~GraphicsDeviceTest() override { View::SetPixelSize(720, 1280); }

    // Seven cells of 100 units to a row, so index 8 is centred on (150, 150). A 100-unit sprite
    // fills its cell exactly, and a point 55 from the centre lies 5 units inside the neighbouring
    // cell, which has to be empty where a test looks there.
    static Rect Cell(int index) { return Rect::Around({50 + 100 * (index % 7), 50 + 100 * (index / 7)}, {100, 100}); }

    static glm::ivec3 ColorAt(const Bitmap& picture, Vec2 point) {
        // A pixel takes four bytes, of which alpha is left out. Nothing checks `point` against the
        // picture's size, so it must lie on the canvas.
        const glm::ivec2 pixel = View::ToPixel(point);
        const std::uint8_t* channels = &picture.pixels[(std::size_t{1} * pixel.y * picture.width + pixel.x) * 4];
        return {channels[0], channels[1], channels[2]};
    }

    // Members are built in this order and destroyed in reverse, so the window exists for as long
    // as the device does.
    Window window{Window::Unseen{}};
    GraphicsDevice device;
    DrawList list;
};

MATCHER_P(IsAbout, color, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    // The distance is taken over the three channels together: 1 off in each gives 1.73 and passes,
    // 2 off in each gives 3.46 and fails.
    return glm::distance(Vec3(arg), Vec3(color)) < 3;
}

TEST_F(GraphicsDeviceTest, PaintsBlendsAndLooks) {
    // Results are worked out over the background of (0, 0, 102). At half opacity, Normal gives 200
    // * 0.5 = 100 red and leaves 102 * 0.5 = 51 blue, whereas Add keeps all 102.
    const struct {
        const char* look;
        Blend blend;
        float opacity;
        glm::ivec3 result;
    } cases[]{{"none", Blend::Normal, 1, {200, 0, 0}},
              {"none", Blend::Normal, 0.5f, {100, 0, 51}},
              {"none", Blend::Add, 0.5f, {100, 0, 102}},
              {"hue 120", Blend::Normal, 1, {0, 200, 0}},
              {"hue 120", Blend::Add, 1, {0, 200, 102}},
              {"grey", Blend::Normal, 1, {60, 60, 60}},
              {"value 1.15", Blend::Normal, 1, {230, 0, 0}},
              {"silhouette #00ff00", Blend::Normal, 0.5f, {0, 128, 51}},
              {"outline #ffffff 20", Blend::Normal, 1, {200, 0, 0}}};
    const Sprite red = PlainSprite({200, 0, 0, 255});
    int cells = 0;
    for (const auto& test : cases) {
        // Ends the look, blend and fade with each round; otherwise they would carry over into the
        // next case.
        const DrawList::Scope scope(list);
        list.ApplyLook(Parse<Look>(test.look));
        list.SetBlend(test.blend);
        list.Fade(test.opacity);
        list.AddSprite(red, {}, Cell(cells++), {});
    }

    const Bitmap picture = device.DrawToBitmap(list);
    for (int cell = 0; cell < cells; ++cell) {
        EXPECT_THAT(ColorAt(picture, Cell(cell).Center()), IsAbout(cases[cell].result)) << cases[cell].look;
    }
    // The last case is the outline: 55 is 5 units past the sprite's edge at 50, within the
    // outline's 20.
    EXPECT_THAT(ColorAt(picture, Cell(cells - 1).Center() + Vec2(55, 5)), IsAbout(glm::ivec3(255)));
}

TEST_F(GraphicsDeviceTest, AScreenEffectChangesOnlyWhatCameBeforeIt) {
    list.AddRect({}, Cell(8), {});
    list.AddScreenPass({ScreenPass::Effect::Blur, {glm::vec4(60)}});
    list.AddScreenPass({ScreenPass::Effect::Glitch, {}});
    list.AddRect({}, Cell(12), {});

    const Bitmap picture = device.DrawToBitmap(list);
    // The background has no red, so red just past the edge of the first rectangle can only have
    // been spread there by the passes. The second rectangle was added after them and keeps a sharp
    // edge.
    EXPECT_GT(ColorAt(picture, Cell(8).Center() + Vec2(55, 0)).r, 40);
    EXPECT_EQ(ColorAt(picture, Cell(12).Center() + Vec2(55, 0)).r, 0);
    EXPECT_EQ(ColorAt(picture, Cell(12).Center()).r, 255);
}

TEST_F(GraphicsDeviceTest, ASphereShowsItsNightPictureOnlyWhereTheLightDoesNotReach) {
    const Sprite day = PlainSprite({100, 100, 100, 255});
    const Sprite night = PlainSprite({0, 200, 0, 255});
    // The light comes from the left, so the right side gets ambient light alone: 100 * 0.2 = 20 of
    // the day picture. With a night picture its green of 200 is added in full, which makes 220.
    const SphereShading shading{.light = {-1, 0, 0}, .ambient = 0.2f, .nightGlow = 1};
    list.AddSphere(day, &night, Affine{.origin = Cell(8).Center()}, 50, {}, shading);
    list.AddSphere(day, nullptr, Affine{.origin = Cell(10).Center()}, 50, {}, shading);

    const Bitmap picture = device.DrawToBitmap(list);
    const Vec2 west(-30, 0), east(30, 0);
    for (const int cell : {8, 10}) {
        // The lit side is the day picture, bright and without a trace of the night's green.
        const glm::ivec3 day = ColorAt(picture, Cell(cell).Center() + west);
        EXPECT_GT(day.r, 75) << cell;
        EXPECT_NEAR(day.g, day.r, 2) << cell;
    }
    EXPECT_THAT(ColorAt(picture, Cell(8).Center() + east), IsAbout(glm::ivec3(20, 220, 20)));
    EXPECT_THAT(ColorAt(picture, Cell(10).Center() + east), IsAbout(glm::ivec3(20)));
}

TEST_F(GraphicsDeviceTest, PagesOffScreenMakeRoomAndAnyNumberCanShowAtOnce) {
    std::vector<Sprite> sprites;
    // Nine pages of a layer each, one more than the layers that a battle starts with.
    for (std::uint8_t red = 30; red <= 230; red += 25) sprites.push_back(PlainSprite({red, 0, 0, 255}, 2048));
    const auto draw = [&](std::initializer_list<int> shown) {
        list.Clear();
        for (const int index : shown) list.AddSprite(sprites[index], {}, Cell(index), {});
        const Bitmap picture = device.DrawToBitmap(list);
        for (const int index : shown) EXPECT_EQ(ColorAt(picture, Cell(index).Center()).r, 30 + 25 * index);
    };
    const auto reads = [&](int index) { return static_cast<const PlainPage&>(*sprites[index].atlas).reads; };

    // Page 0 is in each of these frames and so keeps its place. Page 1 is shown in the first one
    // only, gives way to later pages and has to be read a second time when it returns.
    for (int index = 1; index <= 7; ++index) draw({0, index});
    draw({1, 0, 7});
    EXPECT_EQ(reads(0), 1);
    EXPECT_EQ(reads(1), 2);
    draw({8, 7, 6, 5, 4, 3, 2, 1, 0});
}

TEST_F(GraphicsDeviceTest, AFrameOfMorePagesThanLayersGrowsTheTextureOnce) {
    constexpr int k_Pages = 10;
    std::vector<Sprite> sprites;
    for (int index = 0; index < k_Pages; ++index) {
        sprites.push_back(PlainSprite({static_cast<std::uint8_t>(20 + 20 * index), 0, 0, 255}, 2048));
        // The list refers to pages by address. These stay valid while the vector grows and moves
        // its sprites, because each sprite holds its page through a shared pointer.
        list.AddSprite(sprites.back(), {}, Cell(index), {});
    }
    const Bitmap picture = device.DrawToBitmap(list);
    for (int index = 0; index < k_Pages; ++index) {
        EXPECT_EQ(ColorAt(picture, Cell(index).Center()).r, 20 + 20 * index);
        // Once before the texture grows and once after; growing a layer at a time read some three times.
        EXPECT_LE(static_cast<const PlainPage&>(*sprites[index].atlas).reads, 2) << index;
    }
}

TEST_F(GraphicsDeviceTest, AFrameWhosePagesFitTheLayersKeepsTheTextureAndReadsEachOnce) {
    // Six full pages and seven smaller ones, in the order of a screen that once grew the texture: the small pages
    // came first and left rows too low for the larger ones.
    const glm::ivec2 k_Sizes[] = {{104, 104},   {748, 748},   {2048, 2048}, {1024, 514},  {2048, 2048},
                                  {2048, 2048}, {2048, 1024}, {2048, 2048}, {2048, 2048}, {2048, 2048},
                                  {644, 548},   {686, 588},   {1014, 1024}};
    std::vector<Sprite> sprites;
    for (std::size_t index = 0; index < std::size(k_Sizes); ++index) {
        const auto red = static_cast<std::uint8_t>(20 + 15 * index);
        const std::array<std::uint8_t, 4> color{red, 0, 0, 255};
        // `SizedPage` tells its size without `ReadPixels`, so asking for it does not add to the
        // count of reads checked below.
        sprites.push_back({.size = {100, 100},
                           .pivot = {50, 50},
                           .atlas = std::make_shared<SizedPage>(k_Sizes[index], color),
                           .atlasOrigin = {2, 2}});
        list.AddSprite(sprites.back(), {}, Cell(static_cast<int>(index)), {});
    }
    const Bitmap picture = device.DrawToBitmap(list);
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        EXPECT_EQ(ColorAt(picture, Cell(static_cast<int>(index)).Center()).r, 20 + 15 * index) << index;
        EXPECT_EQ(static_cast<const PlainPage&>(*sprites[index].atlas).reads, 1) << index;
    }
}

TEST_F(GraphicsDeviceTest, ACityLeftBehindGivesItsRoomToTheNextWithoutMovingSharedPages) {
    const Sprite shared = PlainSprite({250, 0, 0, 255});
    // `city` is local, so its pages are destroyed when a visit ends, while the shared page lives
    // on outside.
    const auto visit = [&](std::uint8_t red) {
        // One page beside the shared one fills the first layer; five more fill the others.
        std::vector<Sprite> city{PlainSprite({red, 0, 0, 255}, 1900)};
        for (int index = 1; index <= 5; ++index) city.push_back(PlainSprite({red, 0, 0, 255}, 2048));
        // Has to come first on the second visit: until then the list still refers to pages of the
        // previous city, which no longer exist.
        list.Clear();
        list.AddSprite(shared, {}, Cell(0), {});
        for (std::size_t index = 0; index < city.size(); ++index) list.AddSprite(city[index], {}, Cell(1 + index), {});
        const Bitmap picture = device.DrawToBitmap(list);
        EXPECT_EQ(ColorAt(picture, Cell(0).Center()).r, 250);
        for (std::size_t index = 0; index < city.size(); ++index) {
            EXPECT_EQ(ColorAt(picture, Cell(1 + index).Center()).r, red);
        }
    };

    visit(100);
    visit(150);
    EXPECT_EQ(static_cast<const PlainPage&>(*shared.atlas).reads, 1);
}

TEST_F(GraphicsDeviceTest, PagesMadeForALargerDisplayShareLayersAndDrawTheSame) {
    // At a tenth of a pixel to a unit, pages made at 8 keep a quarter of their resolution, so twelve full pages fit
    // in the layers that a battle starts with and each is read once. A 100-unit sprite covers 800 page pixels.
    std::vector<std::shared_ptr<HalvesPage>> pages;
    // Uses the page pushed last, so a page must be pushed before the first call. The outlined
    // sprite and the sphere thus share the twelfth page, whose single read covers them as well.
    const auto sprite = [&](bool isRight) {
        return Sprite{.size = {100, 100},
                      .pivot = {50, 50},
                      .atlas = pages.back(),
                      .atlasOrigin = {isRight ? 1124.0f : 124.0f, 124},
                      .density = 8};
    };
    for (int index = 0; index < 12; ++index) {
        pages.push_back(std::make_shared<HalvesPage>(8));
        list.AddSprite(sprite(index % 2 == 1), {}, Cell(index), {});
    }
    {
        // Keeps the outline off the sphere that follows.
        const DrawList::Scope scope(list);
        list.ApplyLook(Parse<Look>("outline #ffffff 20"));
        list.AddSprite(sprite(true), {}, Cell(16), {});
    }
    const Sprite day = sprite(false);
    list.AddSphere(day, nullptr, Affine{.origin = Cell(19).Center()}, 50, {}, SphereShading{.ambient = 1});

    const Bitmap picture = device.DrawToBitmap(list);
    for (int index = 0; index < 12; ++index) {
        EXPECT_THAT(ColorAt(picture, Cell(index).Center()),
                    IsAbout(index % 2 == 1 ? glm::ivec3(0, 255, 0) : glm::ivec3(255, 0, 0)))
            << index;
        EXPECT_EQ(pages[index]->reads, 1) << index;
    }
    // The outline is as wide as on a page kept whole, and the sphere reads its map from the right place.
    EXPECT_THAT(ColorAt(picture, Cell(16).Center()), IsAbout(glm::ivec3(0, 255, 0)));
    EXPECT_THAT(ColorAt(picture, Cell(16).Center() + Vec2(55, 5)), IsAbout(glm::ivec3(255)));
    // 85 is 35 units past the sprite's edge, beyond an outline of 20, so the plain background must
    // show.
    EXPECT_THAT(ColorAt(picture, Cell(16).Center() + Vec2(85, 5)), IsAbout(glm::ivec3(0, 0, 102)));
    EXPECT_THAT(ColorAt(picture, Cell(19).Center()), IsAbout(glm::ivec3(255, 0, 0)));
}

TEST_F(GraphicsDeviceTest, APageReadInStripsDrawsAsTheWholePageDoes) {
    // Kept whole, halved once and halved twice, with a last strip shorter than the others.
    for (const float density : {0.0f, 0.3f, 8.0f}) {
        const auto draw = [&](const std::shared_ptr<RowsPage>& page) {
            list.Clear({0, 0, 0.4f, 1});
            // At 10 page pixels to a unit the sprite covers 300 by 1000 of the page's 300 by 1001
            // pixels, and the row skipped at the start keeps it on the page.
            const Sprite sprite{
                .size = {30, 100}, .pivot = {15, 50}, .atlas = page, .atlasOrigin = {0, 1}, .density = 10};
            list.AddSprite(sprite, {}, Rect::Around({360, 640}, {300, 1000}), {});
            return device.DrawToBitmap(list);
        };
        const auto inStrips = std::make_shared<RowsPage>(true, density);
        const Bitmap whole = draw(std::make_shared<RowsPage>(false, density));
        EXPECT_EQ(draw(inStrips).pixels, whole.pixels) << density;
        // Checked after the drawing that records it. With strips of 64 rows, 1001 rows make
        // fifteen full strips and a last one of 41.
        EXPECT_EQ(inStrips->tallestStrip, 64) << density;
        // The page from one end to the other, rather than the background.
        const glm::ivec3 end = ColorAt(whole, {360, 160});
        const glm::ivec3 otherEnd = ColorAt(whole, {360, 1120});
        // Blue is 255 on the whole page but 102 in the background, so 510 means that both points
        // hit the page. Green is 0 in the first 256 rows and 180 from row 768 on; the sum holds
        // whichever end is up.
        EXPECT_EQ(end.b + otherEnd.b, 510) << density;
        EXPECT_EQ(end.g + otherEnd.g, 180) << density;
    }
}

TEST_F(GraphicsDeviceTest, TextStaysRightWhileTheGlyphAtlasFillsAndStartsOver) {
    const auto draw = [&](const char* text, float size) {
        TextLayout layout;
        layout.SetText(text);
        layout.SetStyle({.size = size, .wrap = false, .align = TextAlign::Left});
        list.Clear();
        layout.Draw(list, {}, View::rect(), {});
        return device.DrawToBitmap(list).pixels;
    };
    const auto blank = draw("", 300);
    const auto first = draw("Ag", 300);
    EXPECT_NE(first, blank);
    EXPECT_NE(draw("Q", 300), blank) << "a glyph added to a page that is already uploaded";

    const std::uint64_t firstPage = list.pages().back()->id();
    // Each round asks for a new size, and so for new glyphs, until the list's last page has
    // another id. There is no other way out of the loop. The text drawn first must then come out
    // the same, byte for byte.
    for (float size = 2000; list.pages().back()->id() == firstPage; size += 5) draw("MWQ@GODHNB", size);
    EXPECT_EQ(draw("Ag", 300), first);
}

}  // namespace
