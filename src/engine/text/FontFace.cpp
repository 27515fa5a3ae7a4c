/*
 * Opens one font file twice: with HarfBuzz for shaping and character lookup, and with FreeType for
 * painting. Paint sets size and transform on the shared FreeType face for every glyph, so although
 * it is const, two calls must not overlap on the same face or its copies. A glyph that cannot be
 * loaded or rendered comes back as an empty bitmap.
 */
#include "engine/text/FontFace.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstring>
#include <stdexcept>

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos k_Step = 64 / GlyphRendering::k_Steps;
constexpr FT_Fixed k_One = 0x10000;
constexpr FT_Fixed k_ItalicSlant = k_One / 5;

// Eight bits suffice for Fonts, which makes at most ten faces: two main ones and two for each of
// four regions.
std::uint8_t g_FaceCount = 0;

void Widen(FT_Library library, FT_Glyph& glyph, FT_Pos radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& painted) {
    const FT_Bitmap& source = painted.bitmap;
    GlyphBitmap bitmap{painted.left, painted.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    bitmap.coverage.resize(std::size_t{source.width} * source.rows);
    // Rows go one by one because FreeType's may be padded; a zero-width glyph such as a space has
    // no bytes to index.
    for (std::ptrdiff_t row = 0; source.width > 0 && row < bitmap.height; ++row) {
        std::memcpy(&bitmap.coverage[row * source.width], source.buffer + row * source.pitch, source.width);
    }
    return bitmap;
}

}  // namespace

FontFace::FontFace(const std::string& path, int indexInFile, bool ideographic)
    : m_Id(g_FaceCount++), m_Ideographic(ideographic) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // `m_Library` is declared before `m_Face`, so the face is released first, as FreeType
    // requires.
    m_Library.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), indexInFile, &face) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the font {}", path));
    }
    m_Face.reset(face, FT_Done_Face);
    m_UnitsPerEm = face->units_per_EM;

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, indexInFile);
    m_Shaper.reset(hb_font_create(tables), hb_font_destroy);
    hb_face_destroy(tables);
    hb_blob_destroy(file);
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Shaper.get(), character, &glyph) != 0;
}

GlyphBitmap FontFace::Paint(const GlyphRendering& rendering) const {
    FT_Matrix slant{k_One, rendering.italic ? k_ItalicSlant : 0, 0, k_One};
    FT_Vector shift{rendering.shift * k_Step, 0};
    // At 72 dpi a point is a pixel: size 50 becomes 800 sixty-fourths, which is 12.5 pixels.
    FT_Set_Char_Size(m_Face.get(), 0, rendering.size * k_Step, 72, 72);
    FT_Set_Transform(m_Face.get(), &slant, &shift);

    const FT_Int32 hinting = m_Ideographic ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(m_Face.get(), rendering.glyph, hinting | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_Face->glyph, &glyph) != 0) {
        return {};
    }
    if (rendering.outline > 0) {
        Widen(m_Library.get(), glyph, rendering.outline * k_Step);
    }

    GlyphBitmap bitmap;
    // Success swaps `glyph` for its bitmap version; on failure it stays the old one, and either
    // way it is freed below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}
