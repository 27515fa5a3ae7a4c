/*
 * Registers debug entries that add and remove cards and costumes. Ids come from the `GameData`
 * tables at the moment of the press, so the tables must be parsed by then, though not for
 * registering. Changes go to `Save()` first, and the parts of the save that they touch are written
 * afterwards.
 */
#include <algorithm>

#include "engine/core/OptionRegistry.h"
#include "engine/os/Random.h"
#include "game/app/debug/DebugOptions.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

using namespace debug_entry;

namespace {
constexpr auto k_CheatReason = "cheat";

// Writes the cards, their new marks and the collection together, so that a grant is not stored in
// part. The core is written only on request.
void SaveCards(bool withCore) {
    if (withCore) Save().SaveCore();
    Save().SaveKaijuCards();
    Save().SaveKaijuCardNewMarks();
    Save().SaveCollection();
}

void AddCards(OptionRegistry& registry) {
    AddAction(registry, "Card", "GetRandomCard", [] {
        const std::vector<std::string> ids = GameData::Instance().kaijuCards.keys();
        // Picking needs at least one id, so an empty table ends the press here.
        if (ids.empty()) return;
        Save().AddKaijuCard(Random::Game().Pick(ids), k_CheatReason);
        SaveCards(true);
    });
    AddAction(registry, "Card", "GetEvolutionCards", [] {
        for (const auto& [id, card] : GameData::Instance().kaijuCards) {
            if (card->gradeID == MetaData::k_CardGradeID_6) Save().AddKaijuCard(id, k_CheatReason);
        }
        SaveCards(false);
    });
    AddAction(registry, "Card", "GetAllCards", [] {
        for (const std::string& id : GameData::Instance().kaijuCards.keys()) Save().AddKaijuCard(id, k_CheatReason);
        SaveCards(false);
    });
    AddAction(registry, "Card", "RemoveAllCards", [] {
        Save().RemoveAllKaijuCards();
        Save().SaveKaijuCards();
        Save().SaveKaijuCardNewMarks();
        Save().SaveCities();
        Save().SaveDungeons();
    });
    for (const char* pack : {"CardPack_Package_02", "CardPack_Package_03", "CardPack_Package_04"}) {
        const std::string name = std::string("Get") + pack;
        // The captured pointer refers to a string literal, which lives as long as the program, so
        // copying it is enough. The label is built from it, as in "GetCardPack_Package_02".
        AddAction(registry, "Card", name, [pack] { GainCardPackPopup::GiveReward(pack); });
    }
}

/// The costume's first level when it is not owned, else the next one up to its highest.
int NextCostumeLevel(const std::string& id) {
    // The id must be in the table and have at least one level, since both the first and the
    // highest are taken from this list. The caller drops costumes without levels before it picks.
    const std::vector<int> levels = GameData::Instance().costumes.at(id).keys();
    const auto owned = Save().costumes().GetOrDefault(id);
    if (!owned) return levels.front();
    // With levels 1 to 5, an owned level 3 gives 4, while an owned level 5 gives min(6, 5) = 5, so
    // the result never passes the highest level.
    return std::min(owned->level + 1, std::ranges::max(levels));
}

void AddCostumes(OptionRegistry& registry) {
    AddAction(registry, "Costume", "GetRandomCostume", [] {
        std::vector<std::string> ids = GameData::Instance().costumes.keys();
        // Works on a copy of the ids, so the table itself stays whole.
        std::erase_if(ids, [](const std::string& id) { return GameData::Instance().costumes.at(id).empty(); });
        if (ids.empty()) return;
        const std::string id = Random::Game().Pick(ids);
        Save().AddCostume(id, NextCostumeLevel(id));
        Save().SaveCostumes();
        Save().SaveCollection();
    });
    AddAction(registry, "Costume", "RemoveAllCostume", [] {
        Save().RemoveAllCostumes();
        Save().SaveCostumes();
        Save().SaveCore();
    });
}
}  // namespace

void DebugOptions::AddCollections(OptionRegistry& registry) {
    AddCards(registry);
    AddCostumes(registry);
}
