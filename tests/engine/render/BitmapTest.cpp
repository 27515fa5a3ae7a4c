/*
 * Packs a tiny image with Zstandard, stores it as an atlas page and checks that it unpacks to the
 * same bytes, whole or in strips. Sprites in an in-memory pack lead to the pages, as they name the
 * page they lie on. The refusal test also calls Bitmap::Unpack directly with sizes and data that
 * do not match.
 */
#include <gtest/gtest.h>
#include <zstd.h>

#include "engine/assets/AssetPack.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

/// Two pixels wide and three high, every byte its own.
std::vector<std::uint8_t> Pixels() {
    // Two by three pixels of four bytes each make 24. The largest value is 23 * 10 = 230, which
    // fits a byte, so no value repeats.
    std::vector<std::uint8_t> pixels(24);
    for (std::size_t index = 0; index < pixels.size(); ++index) pixels[index] = static_cast<std::uint8_t>(index * 10);
    return pixels;
}

/// As the content build packs a page.
std::string Packed(const std::vector<std::uint8_t>& pixels) {
    // Compression needs room for the worst case up front; the second resize cuts the string to the
    // bytes really written.
    std::string packed(ZSTD_compressBound(pixels.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), 3));
    return packed;
}

struct BitmapTest : testing::Test {
    BitmapTest() {
        pack->Add("atlas", "page", Packed(Pixels()), "2 3");
        // Only one number is given here, so this page has no known size.
        pack->Add("atlas", "torn", Packed(Pixels()), "2");
        pack->Add("sprite", "Dot", "", "page 0 0 1 1 0 0 1 0 0 0 0 1");
        pack->Add("sprite", "Torn", "", "torn 0 0 1 1 0 0 1 0 0 0 0 1");
    }
    ~BitmapTest() override { pack->DropLoaded(); }

    std::shared_ptr<AssetPack> pack = AssetPack::InMemory();
};

TEST_F(BitmapTest, AnAtlasKnowsItsSizeAndUnpacksWholeOrInStrips) {
    // The sprite handle ends with this statement, so the reference relies on the pack keeping the
    // page loaded.
    const Texture& atlas = *pack->Find<Sprite>("Dot")->atlas;
    EXPECT_EQ(atlas.knownSize(), glm::ivec2(2, 3));
    const Bitmap whole = atlas.ReadPixels();
    EXPECT_EQ(glm::ivec2(whole.width, whole.height), glm::ivec2(2, 3));
    EXPECT_EQ(whole.pixels, Pixels());

    std::vector<int> heights;
    std::vector<std::uint8_t> joined;
    atlas.ReadStrips(2, [&](const Bitmap& strip) {
        EXPECT_EQ(strip.width, 2);
        heights.push_back(strip.height);
        joined.insert(joined.end(), strip.pixels.begin(), strip.pixels.end());
    });
    // Three rows in strips of at most two leave a last strip of one.
    EXPECT_EQ(heights, (std::vector<int>{2, 1}));
    EXPECT_EQ(joined, Pixels());
}

TEST_F(BitmapTest, PixelsOfAnotherSizeOrDamagedAreRefused) {
    std::string truncated = Packed(Pixels());
    truncated.resize(truncated.size() - 2);
    struct Case {
        const char* what;
        std::string packed;
        glm::ivec2 size;
    };
    // The packed image holds 24 bytes, but 2 by 4 needs 32 and 2 by 2 only 16. The huge size would
    // need 2^42 bytes, more than 32 bits can count. An empty image is refused even though its size
    // matches its data.
    for (const Case& bad :
         {Case{"too few", Packed(Pixels()), {2, 4}}, Case{"too many", Packed(Pixels()), {2, 2}},
          Case{"cut short", truncated, {2, 3}}, Case{"not packed", "\x89PNG\r\n", {2, 3}},
          Case{"no pixels", Packed({}), {0, 0}}, Case{"huge", Packed(Pixels()), {1 << 20, 1 << 20}}}) {
        EXPECT_THROW(Bitmap::Unpack(bad.packed, bad.size, 2, [](const Bitmap&) {}), std::runtime_error) << bad.what;
    }

    // A page whose entry gives no size is read whole, which says what is wrong.
    const Texture& torn = *pack->Find<Sprite>("Torn")->atlas;
    EXPECT_FALSE(torn.knownSize());
    EXPECT_THROW(torn.ReadPixels(), std::runtime_error);
}

}  // namespace
