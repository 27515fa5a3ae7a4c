#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// Where a widget hangs in its parent, as fractions of the parent's rectangle. Where `min` and `max` differ, the widget
/// stretches between them. In markup: "top-left", "center", "fill", "fill-top", "fill-x"..., "x,y" or "x0,y0,x1,y1".
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};

    static Anchor Fill() { return {Vec2(0), Vec2(1)}; }
    bool operator==(const Anchor&) const = default;
};

/// Room around or inside a rectangle. In markup: "all", "sides,ends" or "left,top,right,bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    bool operator==(const Insets&) const = default;
};

/// A width or a height. In markup: a number, or "auto" to follow the content.
struct Length {
    static constexpr float k_Auto = -1;
    float value = k_Auto;
};

/// A width and a height. In markup: "width,height", or one length for both.
struct Extent {
    Vec2 value{Length::k_Auto};
};

void ParseValue(std::string_view text, Anchor& anchor);
void ParseValue(std::string_view text, Insets& insets);
void ParseValue(std::string_view text, Length& length);
void ParseValue(std::string_view text, Extent& extent);
