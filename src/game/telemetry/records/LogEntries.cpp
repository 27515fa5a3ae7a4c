/*
 * Turns log entries into JSON and fills the equipment list of a record. AddCurrent chooses the
 * deck and hero of the running dungeon or else of the current city, then adds the city's
 * buildings; the other Add methods look up IDs in the save and append what they find. An entry
 * starts with "0" for a card, "1" for a hero and "2" for a building. Nothing clears the list here,
 * so adding twice repeats the entries.
 */
#include "game/telemetry/records/LogEntries.h"

#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/records/KaijuCardData.h"

JsonLine LogInvenItem::ToJson() const {
    return JsonLine().Add("id", id).Add("cnt", cnt).Add("grade", grade).Add("type", type).Add("lv", lv);
}

JsonLine LogPetItem::ToJson() const {
    return JsonLine().Add("id", id).Add("cnt", cnt).Add("lv", lv).Add("fieldid", fieldid);
}

JsonLine LogEquipItem::ToJson() const {
    return JsonLine()
        .Add("equiptype", equiptype)
        .Add("itemequippart", itemequippart)
        .Add("slotid", slotid)
        .Add("itemtype", itemtype)
        .Add("itemid", itemid)
        .Add("itemgrade", itemgrade)
        .Add("itemlevel", itemlevel);
}

JsonLine LogRewardItem::ToJson() const {
    return JsonLine()
        .Add("category", category)
        .Add("type", type)
        .Add("id", id)
        .Add("cnt", cnt)
        .Add("rewardpositiontype", rewardpositiontype);
}

void LogEquipment::AddCards(const std::vector<std::string>& deck) {
    // The slot is the index in the deck, so skipped cards leave gaps: with the middle of three
    // cards not owned, the slots are 0 and 2.
    for (std::size_t slot = 0; slot < deck.size(); ++slot) {
        const auto card = Save().GetKaijuCard(deck[slot]);
        if (!card || !card->own()) continue;
        push_back(
            {"0", "card", std::to_string(slot), "card", card->cardID, std::to_string(card->grade().star), card->level});
    }
}

void LogEquipment::AddHero(std::string_view heroID) {
    if (const auto hero = Save().GetHero(heroID)) {
        // The level is entered twice, as text where cards and buildings have their grade, and as a
        // number.
        push_back({"1", "supporter", "0", "supporter", hero->heroID, std::to_string(hero->level), hero->level});
    }
}

void LogEquipment::AddBuildings(std::string_view cityID) {
    const auto city = Save().GetCity(cityID);
    if (!city) return;
    for (const auto& [id, building] : city->buildings) {
        if (building->buildingID.empty()) continue;
        push_back({"2", "building", std::to_string(building->buildingIndex), "building", building->buildingID,
                   std::to_string(building->grade), building->level});
    }
}

void LogEquipment::AddCurrent() {
    if (Dungeon::isDungeon) {
        const auto dungeon = Save().GetDungeon(Dungeon::dungeonID);
        AddCards(dungeon->kaijuCardIDList);
        AddHero(dungeon->heroID);
    } else if (const auto city = Save().currentCity()) {
        AddCards(city->kaijuCardIDList);
        AddHero(Save().GetCityHero(city->cityID));
    }
    // Buildings come from the current city even during a dungeon run.
    AddBuildings(Save().currentCityID());
}
