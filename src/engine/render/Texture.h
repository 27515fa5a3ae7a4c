#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.h"

/// A page of pixels that quads are cut from. It holds none itself: the graphics device asks for them when the page
/// is first drawn, so a game that runs without a window never decodes a picture.
class Texture {
public:
    /// No page is wider or higher than this.
    static constexpr int k_MaxSize = 2048;

    Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// The whole page, with premultiplied alpha. It may run on a helper thread, beside other pages' and while the
    /// main thread waits for it.
    virtual Bitmap ReadPixels() const = 0;

    /// For a page whose size is known before its pixels are read: its width and height. Such a page is read with
    /// `ReadStrips`, so that its pixels never have to be in memory all at once.
    virtual std::optional<glm::ivec2> knownSize() const { return std::nullopt; }
    /// The same pixels as ReadPixels, handed over from the top in strips of full rows, each `rows` high but the last.
    virtual void ReadStrips(int rows, const std::function<void(const Bitmap& strip)>& take) const {
        (void)rows;
        take(ReadPixels());
    }

    /// For a page that is still being painted: the full rows that changed since the last call or ReadPixels.
    struct ChangedRows {
        int top = 0;
        Bitmap rows;
    };
    virtual ChangedRows TakeChangedRows() const { return {}; }
    /// The fewest page pixels to a canvas unit of anything cut from it. A display that shows fewer may be given the
    /// page at a lower resolution; 0 keeps it whole, as text painted at the display's own size must be.
    virtual float density() const { return 0; }

    /// Unique for the whole run, unlike the address.
    std::uint64_t id() const { return m_Id; }

    /// The ids of the pages destroyed since the last call, whose room the graphics device may give to others.
    static std::vector<std::uint64_t> TakeRetired();
    /// Ids are noted only while a graphics device listens, so a game without a window keeps none.
    static void NoteRetired(bool note);
    /// How many pages exist now, which a long game must keep level.
    static int LiveCount();

private:
    std::uint64_t m_Id;
};
