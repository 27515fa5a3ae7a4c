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
    // A last odd row or column stands in for the one beyond it.
    const auto channelAt = [this](int x, int y, int channel) {
        const std::size_t pixel = std::size_t{1} * std::min(y, height - 1) * width + std::min(x, width - 1);
        return unsigned{pixels[pixel * 4 + channel]};
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const unsigned sum = channelAt(2 * x, 2 * y, channel) + channelAt(2 * x + 1, 2 * y, channel) +
                                     channelAt(2 * x, 2 * y + 1, channel) + channelAt(2 * x + 1, 2 * y + 1, channel);
                half.pixels[(std::size_t{1} * y * half.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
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
