#pragma once

#include <optional>
#include <string>

/// Keeps the game's other scenes (the credits, the event stage, the title after a change of language) from counting
/// as time away from the city. A city earns its absent income from its last action on, and the time that the game
/// showed another scene meanwhile is time with the game: only the time in the background counts as away. A run in
/// the dungeon keeps the city's own reckoning.
class BattlePresence {
public:
    /// A city's battle starts: when it is the one left, its last action moves on by the time that the game showed
    /// other scenes since, so that only the time in the background counts as away.
    static void OnCityBattleStart(const std::string& cityID);
    /// The battle scene gives way to another: when it was a city's, the time from now on is measured.
    static void OnLeaveBattle();

private:
    struct Departure {
        std::string cityID;
        double shownAt = 0;
    };
    static inline std::optional<std::string> s_CityInPlay;
    static inline std::optional<Departure> s_Departure;
};
