#pragma once

#include <string_view>

#include "engine/core/Math.h"

enum class Blend { Normal, Add };

/// A change to the colours of a picture. The default changes nothing and is the cheapest to draw.
/// In markup: look="grey", look="hue 40, saturation 1.2, value 1.15", look="silhouette #000", look="outline #fff 3".
struct Look {
    /// Degrees around the colour wheel.
    float hue = 0;
    float saturation = 1;
    float value = 1;
    /// Replaces the picture's colours as far as its alpha says: 1 gives a silhouette, less a flash.
    Color fill{0, 0, 0, 0};
    Color outlineColor{1, 1, 1, 1};
    /// In picture pixels; 0 draws none.
    float outlineWidth = 0;

    static Look Grey() { return {.saturation = 0}; }
    static Look Silhouette(Color color) { return {.fill = color}; }
    static Look Outline(Color color, float width) { return {.outlineColor = color, .outlineWidth = width}; }

    bool changesColors() const { return hue != 0 || saturation != 1 || value != 1 || fill.a > 0; }
    bool isPlain() const { return !changesColors() && outlineWidth <= 0; }
    /// This look with another laid over it.
    Look Under(const Look& outer) const;
    /// The hue, saturation and value as one map of red, green and blue.
    glm::mat3 ColorMatrix() const;

    bool operator==(const Look&) const = default;
};

void ParseValue(std::string_view text, Look& look);
