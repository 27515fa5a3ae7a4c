#pragma once

#include <optional>
#include <string>

/// Keeps the game's other scenes (the credits, the event stage, the title after a change of language) from counting
/// as time away from the city. A city earns its absent income while the game is out of sight; the player who leaves
/// a city's battle for another scene has been with it until then, and is with the game for as long as that scene
/// shows. A run in the dungeon keeps the city's own reckoning.
class BattlePresence {
public:
    /// A city's battle starts: when it is the one left, its last action moves on by the time that the game showed
    /// other scenes since, so that only the time in the background counts as away.
    static void OnCityBattleStart(const std::string& cityID);
    /// The battle scene gives way to another: when it was a city's, the city's last action is now.
    static void OnLeaveBattle();

private:
    struct Departure {
        std::string cityID;
        double shownAt = 0;
    };
    static inline std::optional<std::string> s_CityInPlay;
    static inline std::optional<Departure> s_Departure;
};
