/*
 * Builds the record of a deck or hero change as two complete loadouts, one before and one after.
 * The caller passes just the half that changed; the other half is read from the save and put on
 * both sides, so the two lists differ only where the player made a change. SetPlayStageInfo fills
 * the fields that say where it happened, independently of the lists.
 */
#include "game/telemetry/records/UserItemEquipChange.h"

#include "game/state/SaveData.h"

void UserItemEquipChange::SetPlayStageInfo(std::string_view category, std::string_view stageId) {
    fieldidcategory = category;
    // Any category other than "stage" is looked up as a dungeon, without a comparison with
    // playType_dungeon. An id that the save does not hold puts "Unknown" in three fields, while
    // fieldidcategory keeps the category as given.
    if (category == EquipChangeTypes::playType_stage) {
        fieldid = stageId;
        subfieldid = SubFieldID();
        dungontype = stageId;
    } else if (Save().ContainsDungeon(stageId)) {
        fieldid = stageId;
        subfieldid = std::to_string(Save().GetDungeon(stageId)->level);
        dungontype = "moviedungeon";
    } else {
        fieldid = subfieldid = dungontype = EquipChangeTypes::Unknown;
    }
}

void UserItemEquipChange::UpdateCard(const std::vector<std::string>& before, const std::vector<std::string>& after,
                                     std::string_view targetCity, std::string_view dungeonId) {
    const std::string heroID = LoadoutOf(targetCity, dungeonId).heroID;
    SetLists({before, heroID}, {after, heroID}, targetCity);
}

void UserItemEquipChange::UpdateSupport(std::string_view beforeHero, std::string_view afterHero,
                                        std::string_view targetCity, std::string_view dungeonId) {
    const std::vector<std::string> deck = LoadoutOf(targetCity, dungeonId).deck;
    SetLists({deck, std::string(beforeHero)}, {deck, std::string(afterHero)}, targetCity);
}

// A city or dungeon that the save does not have gives an empty deck and hero ID.
UserItemEquipChange::Loadout UserItemEquipChange::LoadoutOf(std::string_view cityID, std::string_view dungeonId) {
    if (dungeonId.empty()) {
        const auto city = Save().GetCity(cityID);
        return city ? Loadout{city->kaijuCardIDList, Save().GetCityHero(cityID)} : Loadout{};
    }
    if (!Save().ContainsDungeon(dungeonId)) return {};
    const auto dungeon = Save().GetDungeon(dungeonId);
    return {dungeon->kaijuCardIDList, dungeon->heroID};
}

void UserItemEquipChange::SetLists(const Loadout& before, const Loadout& after, std::string_view targetCity) {
    equipchangebef.AddCards(before.deck);
    equipchangebef.AddHero(before.heroID);
    equipchangeaft.AddCards(after.deck);
    equipchangeaft.AddHero(after.heroID);
    // Copied before the buildings are added, so that equipchangeaft stays limited to cards and
    // hero while itemequiparray also lists the target city's buildings.
    itemequiparray = equipchangeaft;
    itemequiparray.AddBuildings(targetCity);
}

JsonLine UserItemEquipChange::ToJson() const {
    return JsonLine()
        .Add("actionid", actionid)
        .Add("equipchangeaft", equipchangeaft)
        .Add("equipchangebef", equipchangebef)
        .Add("equipchangetype", equipchangetype)
        .Add("fieldid", fieldid)
        .Add("subfieldid", subfieldid)
        .Add("dungontype", dungontype)
        .Add("fieldidcategory", fieldidcategory)
        .Add("itemequiparray", itemequiparray)
        .Add("pctype", "1")
        .Add("userlevel", UserLevel());
}
