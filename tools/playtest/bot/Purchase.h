#pragma once

#include <optional>
#include <string>

/// The next step of one building: its construction, a level, a boost or a grade.
struct Purchase {
    std::string buildingID;
    double cost = 0;
    /// Of the plan that this step belongs to: the step alone, or every level up to the next boost and that boost.
    double planCost = 0;
    double planDps = 0;

    /// The step that a sensible player works towards; nothing when every building is complete.
    static std::optional<Purchase> Best(double tapsPerSecond);
    /// The step that costs least, which is what a player sees first who does not do the sums.
    static std::optional<Purchase> Cheapest();
    /// Whether the coins suffice for any step, however poor.
    static bool IsAnyAffordable();
    /// The city's DPS together with the taps'.
    static double Firepower(double tapsPerSecond);

    bool IsAffordable() const;
};
