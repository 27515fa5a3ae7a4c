#pragma once

#include <string>
#include <vector>

struct DungeonData;
struct KaijuCardSave;

/// The deck that wins a dungeon's run, by its rules: three owned cards, each once, fed from one pool of mana for the
/// whole run. Mana runs short long before the cards' cool times do, so a card is judged by what a point of its mana
/// adds: a buff its percentage for its seconds over the share of the damage that the kinds of unit it lifts deal, an
/// active skill the seconds of the whole damage that it deals. In the dungeon a building's damage follows its grade
/// and not its level, and a tap sends another second of the main building's.
class DungeonDeck {
public:
    /// At most three card ids, the best first.
    static std::vector<std::string> Best(const std::string& dungeonID, double tapsPerSecond);
    /// Seconds of the dungeon's whole damage that a point of mana spent on the card adds; 0 when the dungeon's mana
    /// cannot pay for it.
    static double WorthPerMana(const DungeonData& dungeon, const KaijuCardSave& card, double tapsPerSecond);

private:
    /// The part of the damage in the dungeon that the units a card lifts deal, from 0 to 1.
    static double Share(const DungeonData& dungeon, const std::vector<std::string>& targets, double tapsPerSecond);
};
