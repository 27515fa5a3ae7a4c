#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

/// Pixels in rows from the top, four bytes each (red, green, blue, alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Hands over the pixels that the content build packed with zstd, from the top, in strips of `rows` full rows
    /// but the last. Throws when they do not unpack to exactly `width` by `height` pixels.
    static void Unpack(std::string_view packed, glm::ivec2 size, int rows,
                       const std::function<void(const Bitmap&)>& take);
    void SavePng(const std::string& path) const;
    /// Half as wide and half as high, rounded up, each pixel the mean of the four it covers.
    Bitmap Halved() const;
};
