#pragma once

#include <string_view>

#include "game/core/MetaData.h"

/// Whether the word is "All" or one of the four categories of buildings.
constexpr bool IsBuffTarget(std::string_view word) {
    return word == MetaData::k_BuildingBuffTarget_All || word == MetaData::k_BuildingBuffTarget_WalkerUnit ||
           word == MetaData::k_BuildingBuffTarget_ArmoredUnit || word == MetaData::k_BuildingBuffTarget_AirUnit ||
           word == MetaData::k_BuildingBuffTarget_DefenseFacility;
}
