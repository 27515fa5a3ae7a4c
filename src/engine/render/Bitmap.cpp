/*
 * Turns zstd-packed data into raw pixels, writes pixels out as PNG and makes half-size copies.
 * Unpacking works through a single strip that is refilled and handed to the callback, so a large
 * picture never has to be whole in memory. Failures to unpack or write surface as
 * std::runtime_error.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>
#include <zstd.h>

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
/// Twice the side of any page, and small enough that a damaged size cannot ask for much memory.
constexpr int k_LargestSide = 4096;
}  // namespace

// The strip passed to `take` is overwritten by the next one, so the callback must use or copy its
// pixels before it returns. Damage found midway throws after earlier strips were already handed
// over. With 10 rows and `rows` at 4, the strips are 4, 4 and 2 high.
void Bitmap::Unpack(std::string_view packed, glm::ivec2 size, int rows,
                    const std::function<void(const Bitmap&)>& take) {
    if (size.x <= 0 || size.y <= 0 || size.x > k_LargestSide || size.y > k_LargestSide || rows <= 0) {
        throw std::runtime_error(fmt::format("Packed pixels of an impossible size, {} x {}", size.x, size.y));
    }
    // The frame's own size is checked first, so that a damaged one is not unpacked at all.
    if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != std::size_t{4} * size.x * size.y) {
        throw std::runtime_error(fmt::format("Packed pixels that are not {} x {}", size.x, size.y));
    }
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    ZSTD_inBuffer input{packed.data(), packed.size(), 0};
    Bitmap strip{size.x, 0, {}};
    for (int top = 0; top < size.y; top += strip.height) {
        strip.height = std::min(rows, size.y - top);
        strip.pixels.resize(std::size_t{4} * size.x * strip.height);
        ZSTD_outBuffer output{strip.pixels.data(), strip.pixels.size(), 0};
        // One call may fill only part of the strip, so it repeats until the strip is full.
        // `input.pos` carries over to the next strip.
        while (output.pos < output.size) {
            const std::size_t before = output.pos + input.pos;
            const std::size_t result = ZSTD_decompressStream(stream.get(), &output, &input);
            if (ZSTD_isError(result)) {
                throw std::runtime_error(fmt::format("Damaged packed pixels: {}", ZSTD_getErrorName(result)));
            }
            // Neither position moved, so the input has run out; without this check the loop would
            // spin forever.
            if (output.pos + input.pos == before) throw std::runtime_error("Packed pixels cut short");
        }
        take(strip);
    }
}

void Bitmap::SavePng(const std::string& path) const {
    // SDL borrows the pixels here rather than copying them, so the surface must not outlive this
    // bitmap. The const_cast only satisfies SDL's signature: saving just reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half{(width + 1) / 2, (height + 1) / 2, {}};
    half.pixels.resize(std::size_t{4} * half.width * half.height);
    const std::size_t stride = std::size_t{4} * width;
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        // A last odd row or column stands in for the one beyond it.
        const std::uint8_t* top = pixels.data() + stride * (2 * y);
        const std::uint8_t* bottom = 2 * y + 1 < height ? top + stride : top;
        for (int x = 0; x < half.width; ++x, out += 4) {
            const std::size_t left = std::size_t{8} * x;
            // At width 5 the half is 3 wide; for its last column, x = 2, there is no column 5, so
            // column 4 counts twice.
            const std::size_t right = 2 * x + 1 < width ? left + 4 : left;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const unsigned sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                // Adding 2 rounds to the nearest value, and four times 255 still gives (1020 + 2)
                // / 4 = 255, which fits the byte.
                out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}
