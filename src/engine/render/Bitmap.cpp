#include "engine/render/Bitmap.h"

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
