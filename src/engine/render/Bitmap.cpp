#include "engine/render/Bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
}

Bitmap Bitmap::FromPng(std::string_view png) {
    Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"),
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw std::runtime_error(fmt::format("Not a readable picture: {}", SDL_GetError()));
    }

    const std::size_t rowBytes = std::size_t{4} * surface->w;
    Bitmap bitmap{surface->w, surface->h, std::vector<std::uint8_t>(rowBytes * surface->h)};
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (std::ptrdiff_t row = 0; row < surface->h; ++row) {
        std::memcpy(&bitmap.pixels[row * rowBytes], source + row * surface->pitch, rowBytes);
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
        for (std::size_t channel = pixel; alpha != 255 && channel < pixel + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
        }
    }
}
