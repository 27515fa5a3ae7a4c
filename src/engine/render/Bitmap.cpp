#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
}

Bitmap Bitmap::FromPng(std::string_view png) {
    // libpng's own reader decodes straight into the bitmap, which is much of the time a first screen takes, and it
    // may run on several threads at once.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
        throw std::runtime_error(fmt::format("Not a readable picture: {}", image.message));
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        throw std::runtime_error(fmt::format("Not a readable picture: {}", image.message));
    }
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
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
            const std::size_t right = 2 * x + 1 < width ? left + 4 : left;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const unsigned sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void Bitmap::PremultiplyAlpha() {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const unsigned alpha = pixels[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            // The product over 255, rounded, without a division.
            const unsigned product = pixels[channel] * alpha + 128;
            pixels[channel] = static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
        }
    }
}
