#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

struct MarkupNode;

/// The named colours and styles of the mounted <Theme> files.
class Theme {
public:
    static std::optional<Color> FindColor(std::string_view name);
    /// The <Style> element whose attributes `style="name"` stands for, or null.
    static const MarkupNode* FindStyle(std::string_view name);
};
