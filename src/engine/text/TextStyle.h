#pragma once

#include "engine/core/Math.h"

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Everything about a text that decides where its letters go. Lengths are in the units of the text's rectangle.
struct TextStyle {
    float size = 24;
    /// Above 0, a text that does not fit shrinks, down to this size.
    float minSize = 0;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    /// Reads <b>, <i>, <size=N> and <color=#rrggbb or a theme name>. Any other tag is shown as it is.
    bool rich = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

    bool operator==(const TextStyle&) const = default;
};

/// Everything about a text that can change without laying it out again.
struct TextPaint {
    Color color{1, 1, 1, 1};
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{0, 0};
    Color shadowColor{0, 0, 0, 0.5f};
    /// How many characters show, for a typewriter; negative shows all. The others keep their places.
    int visibleCharacters = -1;
};
