/*
 * Converts between device pixels and canvas units, using a window size and a scale that
 * SetPixelSize updates together.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace {

glm::ivec2 g_PixelSize(View::k_MinWidth, View::k_MinHeight);
float g_PixelsPerUnit = 1;

}  // namespace

Vec2 View::size() {
    return glm::max(Vec2(g_PixelSize) / g_PixelsPerUnit, Vec2(k_MinWidth, k_MinHeight));
}

Rect View::rect() {
    return {{0, 0}, size()};
}

glm::ivec2 View::pixelSize() {
    return g_PixelSize;
}

void View::SetPixelSize(int width, int height) {
    // At least one pixel each way keeps the scale above zero for the divisions.
    g_PixelSize = glm::max(glm::ivec2(width, height), 1);
    const Vec2 scales = Vec2(g_PixelSize) / Vec2(k_MinWidth, k_MinHeight);
    // The smaller scale lets the whole minimum fit: 1080 x 2400 pixels give 1.5, a canvas of 720 x
    // 1600.
    g_PixelsPerUnit = std::min(scales.x, scales.y);
}

float View::pixelsPerUnit() {
    return g_PixelsPerUnit;
}

Vec2 View::FromPixel(Vec2 pixel) {
    return Vec2(pixel.x, Vec2(g_PixelSize).y - pixel.y) / g_PixelsPerUnit;
}

Vec2 View::ToPixel(Vec2 point) {
    return {point.x * g_PixelsPerUnit, Vec2(g_PixelSize).y - point.y * g_PixelsPerUnit};
}
