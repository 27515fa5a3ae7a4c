#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

/// One way of painting a glyph, in device pixels.
struct GlyphRendering {
    static constexpr int k_Steps = 4;

    std::uint16_t glyph = 0;
    /// The next three count quarters of a pixel.
    std::uint16_t size = 0;
    std::uint8_t outline = 0;
    std::uint8_t shift = 0;
    bool italic = false;
};

/// A glyph's coverage, a byte a pixel in rows from the top. Its top-left corner is `left`, `top` from the pen.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One weight of one typeface. Shaping is in fractions of the font size, so it holds for every size.
class FontFace {
public:
    /// Throws when the file is not a font.
    FontFace(const std::string& path, int indexInFile, bool ideographic);

    /// Small, and different for every face.
    std::uint8_t id() const { return m_Id; }
    bool isIdeographic() const { return m_Ideographic; }
    bool Has(char32_t character) const;
    hb_font_t* shaper() const { return m_Shaper.get(); }
    float unitsPerEm() const { return m_UnitsPerEm; }

    GlyphBitmap Paint(const GlyphRendering& rendering) const;

private:
    std::uint8_t m_Id;
    bool m_Ideographic;
    float m_UnitsPerEm = 1;
    std::shared_ptr<FT_LibraryRec_> m_Library;
    std::shared_ptr<FT_FaceRec_> m_Face;
    std::shared_ptr<hb_font_t> m_Shaper;
};
