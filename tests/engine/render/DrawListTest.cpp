/*
 * Records sprites, fills, slices and tiles into a `DrawList` and checks the vertices, pages and
 * batches that come out, with no graphics device involved. The fixture hands each test an emptied
 * list and a white sprite of 100 by 100. A test adds pictures, then measures the result through
 * `Area`, `Bounds` and `Kinds`, which read the list as it stands at that moment. Whatever was
 * added earlier is therefore counted too, until the test calls `Clear`.
 */
#include <gmock/gmock.h>

#include "engine/core/EnumNames.h"
#include "engine/render/DrawList.h"
#include "tests/engine/render/TestSprites.h"

namespace {

using Kind = DrawBatch::Kind;

const Rect k_Square{{100, 100}, {200, 200}};

struct DrawListTest : testing::Test {
    DrawListTest() { list.Clear(); }

    // Shoelace sum over quads of four vertices each. The sign is dropped only at the end, so quads
    // that wind the same way add up, an overlap counts twice, and quads wound opposite ways would
    // cancel.
    float Area() const {
        float doubled = 0;
        const auto vertices = list.vertices();
        for (size_t corner = 0; corner < vertices.size(); ++corner) {
            const Vec2 from = vertices[corner].position;
            // The next corner wraps within its own quad: after corner 7 comes 7 / 4 * 4 + 8 % 4 =
            // 4, not 8.
            const Vec2 to = vertices[corner / 4 * 4 + (corner + 1) % 4].position;
            doubled += from.x * to.y - to.x * from.y;
        }
        return std::abs(doubled) / 2;
    }

    Rect Bounds() const {
        // Starts inside out, so that the first vertex sets both corners; an empty list returns it
        // unchanged. Points are rounded to whole units, which lets the tests compare with
        // `EXPECT_EQ`.
        Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
        for (const DrawVertex& vertex : list.vertices()) {
            const Vec2 point = glm::round(vertex.position);
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        return bounds;
    }

    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const DrawBatch& batch : list.batches()) kinds.push_back(batch.kind);
        return kinds;
    }

    DrawList list;
    Sprite sprite = PlainSprite();
};

TEST_F(DrawListTest, FillsShowTheirShareFromTheirOrigin) {
    using enum Fill::Method;
    using enum Fill::Origin;
    // A radial fill runs clockwise unless its last field is false. The 0.875 case still touches
    // all four corners, so its bounds are the whole square and only the area, 8750, shows the
    // missing eighth.
    const std::pair<Fill, Rect> cases[]{
        {{Horizontal, Left, 0.25f}, {{100, 100}, {125, 200}}}, {{Horizontal, Right, 0.25f}, {{175, 100}, {200, 200}}},
        {{Vertical, Bottom, 0.5f}, {{100, 100}, {200, 150}}},  {{Vertical, Top, 0.1f}, {{100, 190}, {200, 200}}},
        {{Radial, Top, 0.25f}, {{150, 150}, {200, 200}}},      {{Radial, Top, 0.25f, false}, {{100, 150}, {150, 200}}},
        {{Radial, Left, 0.5f}, {{100, 150}, {200, 200}}},      {{Radial, Bottom, 0.875f}, k_Square}};
    for (const auto& [fill, bounds] : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(fill.method) << " from " << EnumName(fill.origin));
        list.Clear();
        list.AddFilled(&sprite, {}, k_Square, {}, fill);
        EXPECT_EQ(Bounds(), bounds);
        EXPECT_NEAR(Area(), 10000 * fill.amount, 1);
    }

    list.Clear();
    // This transform maps x to 300 - x, so the left quarter, 100 to 125, lands at 175 to 200.
    list.AddFilled(&sprite, {.xAxis = {-1, 0}, .origin = {300, 0}}, k_Square, {}, {Horizontal, Left, 0.25f});
    EXPECT_EQ(Bounds(), (Rect{{175, 100}, {200, 200}})) << "mirrored";
}

TEST_F(DrawListTest, AClipCutsThePictureWithTheQuadUntilItsScopeEnds) {
    {
        const DrawList::Scope scope(list);
        // The two clips intersect: x up to 150 and y from 175 leave 50 by 25 of the first sprite.
        // The second, moved to 200 to 300, falls outside and adds no area.
        list.Clip({}, {{0, 0}, {150, 500}});
        list.Clip({}, {{0, 175}, {500, 500}});
        list.AddSprite(sprite, {}, k_Square, {});
        list.AddSprite(sprite, {.origin = {100, 0}}, k_Square, {});
    }
    EXPECT_FLOAT_EQ(Area(), 50 * 25);
    for (const DrawVertex& vertex : list.vertices()) {
        EXPECT_EQ(vertex.texel, sprite.AtlasPoint(vertex.position - k_Square.min));
    }
    list.AddSprite(sprite, {}, k_Square, {});
    EXPECT_EQ(Bounds(), k_Square);
}

TEST_F(DrawListTest, SlicesAndTilesCoverTheirRectangleExactlyOnce) {
    sprite.border = {30, 30, 30, 30};
    // The second rectangle is 20 wide, less than the two side borders of 30 need together.
    for (const Rect rect : {Rect{{10, 10}, {410, 210}}, Rect{{10, 10}, {30, 210}}}) {
        list.Clear();
        list.AddSliced(sprite, {}, rect, {});
        list.AddTiled(sprite, {}, rect, {}, {64, 48}, {-10, 25});
        EXPECT_EQ(Bounds(), rect);
        EXPECT_NEAR(Area(), 2 * rect.Size().x * rect.Size().y, 1);
    }
}

TEST_F(DrawListTest, OnlyLooksAndBackdropsBreakABatchAndNoPageIsDecoded) {
    const Rect screen{{0, 0}, {720, 1280}};
    Sprite backdrop = PlainSprite();
    backdrop.opaque = true;
    list.AddSprite(backdrop, {}, screen, {});
    list.AddSprite(backdrop, {}, screen, Color{}.WithAlpha(0.5f));
    list.AddSprite(sprite, {}, k_Square, {});
    // Neither the new blend, the clip nor the rectangle's different page starts a batch; the look
    // applied after them does.
    list.SetBlend(Blend::Add);
    list.Clip({}, {{0, 0}, {150, 150}});
    list.AddRect({}, k_Square, {1, 0, 0, 1});
    list.ApplyLook(Look::Grey());
    list.AddSprite(sprite, {}, k_Square, {});
    list.AddSprite(backdrop, {}, k_Square, {});

    EXPECT_THAT(Kinds(), testing::ElementsAre(Kind::Opaque, Kind::Plain, Kind::Recolored));
    EXPECT_EQ(static_cast<const PlainPage&>(*sprite.atlas).reads, 0);
}

TEST_F(DrawListTest, EachQuadNamesItsOwnPageAndItsPremultipliedColourRoundsToTheNearestByte) {
    const Sprite other = PlainSprite();
    // Back and forth between two pages, then a plain rectangle, which is cut from the list's own white page.
    list.AddSprite(sprite, {}, k_Square, {});
    list.AddSprite(other, {}, k_Square, {});
    list.AddSprite(other, {}, k_Square, {});
    list.AddSprite(sprite, {}, k_Square, {0.5f, 1, 0.2f, 0.5f});
    list.AddRect({}, k_Square, {1, 1, 1, 0.002f});
    EXPECT_THAT(list.pages(), testing::ElementsAre(testing::_, sprite.atlas.get(), other.atlas.get()));

    std::vector<std::uint32_t> pages;
    for (size_t corner = 0; corner < list.vertices().size(); corner += 4) pages.push_back(list.vertices()[corner].page);
    EXPECT_THAT(pages, testing::ElementsAre(1, 2, 2, 1, 0));
    // Premultiplied, 0.25 x 255 = 63.75, 0.5 x 255 = 127.5, 0.1 x 255 = 25.5 and 0.002 x 255 = 0.51 all go up.
    using Bytes = std::array<std::uint8_t, 4>;
    EXPECT_EQ(list.vertices()[12].color, (Bytes{64, 128, 26, 128}));
    EXPECT_EQ(list.vertices()[16].color, (Bytes{1, 1, 1, 1}));
}

TEST_F(DrawListTest, ATiledBackdropIsOneBatchThatHidesAllBehindIt) {
    const Rect screen{{0, 0}, {720, 1280}};
    Sprite backdrop = PlainSprite();
    backdrop.opaque = true;
    list.AddSprite(sprite, {}, k_Square, {});
    // Cut into six pieces, of which only one is large enough on its own to be drawn without blending.
    list.AddTiled(backdrop, {}, screen, {}, {640, 640}, {200, 300});
    const size_t tiledQuads = list.vertices().size() / 4 - 1;
    list.AddTiled(backdrop, {}, screen, Color{}.WithAlpha(0.5f), {640, 640}, {200, 300});

    EXPECT_EQ(tiledQuads, 6);
    EXPECT_THAT(Kinds(), testing::ElementsAre(Kind::Plain, Kind::Opaque, Kind::Plain));
    EXPECT_EQ(list.batches()[1].quadCount, tiledQuads);
}

}  // namespace
