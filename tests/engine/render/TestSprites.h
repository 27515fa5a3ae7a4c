#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// A page of one colour that counts how often it is read: square, or as wide and high as asked.
class PlainPage : public Texture {
public:
    PlainPage(int side, std::array<std::uint8_t, 4> color) : PlainPage({side, side}, color) {}
    PlainPage(glm::ivec2 size, std::array<std::uint8_t, 4> color) : m_Size(size), m_Color(color) {}

    Bitmap ReadPixels() const override {
        ++reads;
        Bitmap bitmap{m_Size.x, m_Size.y, std::vector<std::uint8_t>(std::size_t{4} * m_Size.x * m_Size.y)};
        for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
            std::memcpy(&bitmap.pixels[pixel], m_Color.data(), 4);
        }
        return bitmap;
    }

    mutable int reads = 0;

protected:
    glm::ivec2 m_Size;

private:
    std::array<std::uint8_t, 4> m_Color;
};

/// The same, with a size known before it is read, as an atlas has.
class SizedPage : public PlainPage {
public:
    using PlainPage::PlainPage;
    std::optional<glm::ivec2> knownSize() const override { return m_Size; }
};

/// A full page, red on its left half and green on its right, for sprites made at `density` page pixels to a unit.
class HalvesPage : public Texture {
public:
    explicit HalvesPage(float density) : m_Density(density) {}

    Bitmap ReadPixels() const override {
        ++reads;
        Bitmap bitmap{k_MaxSize, k_MaxSize, std::vector<std::uint8_t>(std::size_t{4} * k_MaxSize * k_MaxSize, 255)};
        for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
            const bool isLeft = pixel / 4 % k_MaxSize < k_MaxSize / 2;
            bitmap.pixels[pixel] = isLeft ? 255 : 0;
            bitmap.pixels[pixel + 1] = isLeft ? 0 : 255;
            bitmap.pixels[pixel + 2] = 0;
        }
        return bitmap;
    }
    float density() const override { return m_Density; }

    mutable int reads = 0;

private:
    float m_Density;
};

/// 100 by 100, on a page of its own.
inline Sprite PlainSprite(std::array<std::uint8_t, 4> color = {255, 255, 255, 255}, int pageSide = 104) {
    return {.size = {100, 100},
            .pivot = {50, 50},
            .atlas = std::make_shared<PlainPage>(pageSide, color),
            .atlasOrigin = {2, 2}};
}

/// A page whose every row has a colour of its own, which may tell its size and so be read in strips.
class RowsPage : public Texture {
public:
    static constexpr glm::ivec2 k_Size{300, 1001};

    RowsPage(bool inStrips, float density) : m_InStrips(inStrips), m_Density(density) {}

    Bitmap ReadPixels() const override {
        Bitmap bitmap{k_Size.x, k_Size.y, std::vector<std::uint8_t>(std::size_t{4} * k_Size.x * k_Size.y, 255)};
        for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
            const std::size_t row = pixel / 4 / k_Size.x;
            bitmap.pixels[pixel] = static_cast<std::uint8_t>(row % 256);
            bitmap.pixels[pixel + 1] = static_cast<std::uint8_t>(row / 256 * 60);
        }
        return bitmap;
    }
    std::optional<glm::ivec2> knownSize() const override { return m_InStrips ? std::optional(k_Size) : std::nullopt; }
    void ReadStrips(int rows, const std::function<void(const Bitmap& strip)>& take) const override {
        const Bitmap whole = ReadPixels();
        const std::size_t rowBytes = std::size_t{4} * k_Size.x;
        for (int top = 0; top < k_Size.y; top += rows) {
            Bitmap strip{k_Size.x, std::min(rows, k_Size.y - top), {}};
            const auto first = whole.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * top);
            strip.pixels.assign(first, first + static_cast<std::ptrdiff_t>(rowBytes * strip.height));
            tallestStrip = std::max(tallestStrip, strip.height);
            take(strip);
        }
    }
    float density() const override { return m_Density; }

    mutable int tallestStrip = 0;

private:
    bool m_InStrips;
    float m_Density;
};
