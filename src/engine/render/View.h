#pragma once

#include "engine/core/Math.h"

/// The screen as the game sees it: measured in canvas units from the bottom-left corner, at least 720 x 1280, and
/// longer in one direction when the window has another shape.
class View {
public:
    static constexpr float k_MinWidth = 720;
    static constexpr float k_MinHeight = 1280;

    static Vec2 size();
    static float width() { return size().x; }
    static float height() { return size().y; }
    static Rect rect();

    /// The window's size in device pixels; 720 x 1280 until it is set.
    static glm::ivec2 pixelSize();
    static void SetPixelSize(int width, int height);
    static float pixelsPerUnit();

    /// The canvas point under a device pixel, which is measured from the window's top-left corner.
    static Vec2 FromPixel(Vec2 pixel);
    static Vec2 ToPixel(Vec2 point);
};
