#pragma once

#include <deque>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/text/FontFace.h"

class Texture;

/// Paints each glyph once for each size at which it appears, on one page. When the page is full it starts a new one
/// and forgets the old glyphs, so sizes and languages that are no longer shown cost nothing.
class GlyphAtlas {
public:
    /// In device pixels. A glyph with nothing to paint has no page.
    struct Entry {
        const Texture* page = nullptr;
        glm::vec2 texel{0, 0};
        glm::vec2 size{0, 0};
        /// From the pen to the top-left corner, y up.
        glm::vec2 offset{0, 0};
    };

    static GlyphAtlas& Instance();

    Entry Find(const FontFace& face, const GlyphRendering& rendering);

private:
    class Page;

    Entry Add(const GlyphBitmap& bitmap);

    std::deque<std::shared_ptr<Page>> m_Pages;
    std::unordered_map<std::uint64_t, Entry> m_Entries;
};
