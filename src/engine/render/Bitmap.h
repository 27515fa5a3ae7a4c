#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Pixels in rows from the top, four bytes each (red, green, blue, alpha).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Throws when the bytes are not a picture.
    static Bitmap FromPng(std::string_view png);
    void SavePng(const std::string& path) const;
    void PremultiplyAlpha();
    /// Half as wide and half as high, rounded up, each pixel the mean of the four it covers.
    Bitmap Halved() const;
};
