#pragma once

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

/// The names of an enumeration's first `count` values, from 0, as the choices of a panel's entry.
template <class Enum>
std::vector<std::string> EnumNamesOf(int count) {
    std::vector<std::string> names;
    for (int value = 0; value < count; ++value) names.emplace_back(EnumName(static_cast<Enum>(value)));
    return names;
}
