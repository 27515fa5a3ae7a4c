#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Reading values from content text, in one fixed locale. Each ParseValue throws std::invalid_argument on bad input.

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);
/// "x,y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "x,y,z", or "x,y" with z at 0.
void ParseValue(std::string_view text, Vec3& value);
/// "left,bottom,right,top".
void ParseValue(std::string_view text, Rect& value);
/// "#rgb", "#rrggbb", "#rrggbbaa" or a colour of the theme; "/0.5" after it sets the opacity.
void ParseValue(std::string_view text, Color& value);

template <class T>
T Parse(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

std::string_view Trimmed(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
