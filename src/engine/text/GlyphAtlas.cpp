/*
 * Finds a painted glyph by a packed 64-bit key, and on a miss has the face paint it and copies its
 * coverage into the newest page. Pages hold one byte per pixel and widen it to four when rows are
 * read; a range of changed rows lets a reader take just what was added since the last read. When a
 * glyph does not fit, the whole map is cleared and a new page begins, so the map points at no page
 * but the newest. Entries already handed out hold raw pointers, which is why some older pages stay
 * in the deque.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace {

constexpr int k_Width = Texture::k_MaxSize;
/// The frame being built may still point at the pages before the current one.
constexpr std::size_t k_PagesKept = 4;
/// A clear rim keeps neighbours out of the filter and gives a moving glyph a soft edge.
constexpr int k_Rim = 1;

// Each field has bits of its own: the glyph and the size 16 each, the outline and the shift 8
// each, and the face id the top 8. A wider field would run into its neighbour, and two different
// renderings would then share an entry.
std::uint64_t KeyOf(const FontFace& face, const GlyphRendering& rendering) {
    return std::uint64_t{face.id()} << 56 | std::uint64_t{rendering.glyph} << 40 | std::uint64_t{rendering.size} << 24 |
           std::uint64_t{rendering.outline} << 16 | std::uint64_t{rendering.shift} << 8 | (rendering.italic ? 1U : 0U);
}

}  // namespace

class GlyphAtlas::Page : public Texture {
public:
    explicit Page(int height) : m_Height(height), m_Packer({k_Width, height}), m_Coverage(Offset(0, height)) {}

    /// The corner of the glyph's rim.
    std::optional<glm::ivec2> Add(const GlyphBitmap& bitmap) {
        // The rim is part of the space taken: a bitmap of 10 by 12 asks for 12 by 14. Its pixels
        // are never written and keep the zero that the coverage starts with.
        const auto corner = m_Packer.Take(glm::ivec2(bitmap.width, bitmap.height) + 2 * k_Rim);
        if (!corner) {
            return std::nullopt;
        }
        const glm::ivec2 start = *corner + k_Rim;
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(&bitmap.coverage[std::size_t{1} * row * bitmap.width], bitmap.width,
                        &m_Coverage[Offset(start.x, start.y + row)]);
        }
        // One range covers all additions, so rows 10 to 20 and 40 to 50 are later read together as
        // 10 to 50. The bottom is exclusive.
        m_ChangedTop = std::min(m_ChangedTop, start.y);
        m_ChangedBottom = std::max(m_ChangedBottom, start.y + bitmap.height);
        return corner;
    }

    Bitmap ReadPixels() const override { return TakeRows(0, m_Height); }

    /// Read in strips, since the whole page in colour is four times its coverage: 8 MB at the peak of a frame whose
    /// pages are packed afresh.
    std::optional<glm::ivec2> knownSize() const override { return glm::ivec2(k_Width, m_Height); }
    void ReadStrips(int rows, const std::function<void(const Bitmap& strip)>& take) const override {
        for (int top = 0; top < m_Height; top += rows) take(TakeRows(top, std::min(top + rows, m_Height)));
    }

    ChangedRows TakeChangedRows() const override {
        const int top = m_ChangedTop;
        return top < m_ChangedBottom ? ChangedRows{top, TakeRows(top, m_ChangedBottom)} : ChangedRows{};
    }

private:
    static std::size_t Offset(int x, int y) { return std::size_t{k_Width} * y + x; }

    // Also marks the whole page as read, whichever rows were asked for, by setting an empty range
    // with its top below its bottom. A caller that reads only some rows must know that the other
    // changes are forgotten too.
    Bitmap TakeRows(int top, int bottom) const {
        m_ChangedTop = m_Height;
        m_ChangedBottom = 0;
        Bitmap rows{k_Width, bottom - top, std::vector<std::uint8_t>(Offset(0, bottom - top) * 4)};
        for (std::size_t pixel = 0; pixel < Offset(0, bottom - top); ++pixel) {
            // The same value in all four channels is white with premultiplied alpha: a coverage of
            // 128 becomes 128, 128, 128, 128.
            std::fill_n(&rows.pixels[pixel * 4], 4, m_Coverage[Offset(0, top) + pixel]);
        }
        return rows;
    }

    int m_Height;
    ShelfPacker m_Packer;
    std::vector<std::uint8_t> m_Coverage;
    mutable int m_ChangedTop = 0;
    mutable int m_ChangedBottom = 0;
};

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Find(const FontFace& face, const GlyphRendering& rendering) {
    const std::uint64_t key = KeyOf(face, rendering);
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
        return found->second;
    }
    // Add comes before the insertion because it may clear the map, which would take a fresh entry
    // with it. Blank glyphs are remembered as well, with a null page, so they are not painted
    // again at each use.
    const Entry entry = Add(face.Paint(rendering));
    m_Entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) {
        return {};
    }

    std::optional<glm::ivec2> corner = m_Pages.empty() ? std::nullopt : m_Pages.back()->Add(bitmap);
    if (!corner) {
        m_Entries.clear();
        // Dropping the oldest page before adding one keeps the deque at four pages at most.
        if (m_Pages.size() == k_PagesKept) {
            m_Pages.pop_front();
        }
        const bool largeWindow = View::pixelsPerUnit() > 1;
        corner = m_Pages.emplace_back(std::make_shared<Page>(largeWindow ? k_Width : k_Width / 2))->Add(bitmap);
    }
    // The entry includes the rim, so its corner lies one pixel further left and, as y goes up, one
    // higher; the letter itself stays in place. The call to value() throws if the glyph is too
    // large even for an empty page.
    return {.page = m_Pages.back().get(),
            .texel = corner.value(),
            .size = glm::ivec2(bitmap.width, bitmap.height) + 2 * k_Rim,
            .offset = {bitmap.left - k_Rim, bitmap.top + k_Rim}};
}
