#pragma once

#include <string>
#include <string_view>

#include "game/core/NumberSet.h"

class BuildingSave;
class BuildingUIUnitSelector;

/// What the screens that sell a building's levels and boosts have in common.
struct BuildingOffer {
    static constexpr int k_BoostPerGrade = 4;

    /// The boosts bought towards the next grade.
    static int BoostsInGrade(const BuildingSave& building);
    /// Only while a next boost exists.
    static NumberSet NextBoostCost(const BuildingSave& building);
    static NumberSet DpsGain(const BuildingSave& building, int levels);
    /// Buys the boost that is due, with no ceremony; false when the coins do not suffice.
    static bool TryBuyBoost(const BuildingSave& building);

    /// Shows the unit that the building sends at that grade, or hides the preview when it sends none.
    static void PreviewUnit(BuildingUIUnitSelector& preview, std::string_view buildingID, int grade);
};
