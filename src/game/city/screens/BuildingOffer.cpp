/*
 * Stateless helpers that work out prices, gains and previews from a building's save and the game
 * tables, so that the screens selling them agree. Only `TryBuyBoost` changes the saved game.
 */
#include "game/city/screens/BuildingOffer.h"

#include "game/city/BuildingUIUnitSelector.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

// The remainder runs from 0 to 3: six boosts bought give 2, and a fourth one brings it back to 0.
int BuildingOffer::BoostsInGrade(const BuildingSave& building) {
    return static_cast<int>(building.boostIDList.size()) % k_BoostPerGrade;
}

NumberSet BuildingOffer::NextBoostCost(const BuildingSave& building) {
    return GameData::Instance().GetNextBoostCost(building.buildingIndex, *building.nextBoost());
}

NumberSet BuildingOffer::DpsGain(const BuildingSave& building, int levels) {
    return building.CalculateDps(building.level + levels) - building.dps();
}

bool BuildingOffer::TryBuyBoost(const BuildingSave& building) {
    // A button is refreshed only now and then, so it may still be lit after the coins went elsewhere.
    if (Save().coin() < NextBoostCost(building)) return false;
    Save().BoostBuilding(building.buildingID, false);
    return true;
}

void BuildingOffer::PreviewUnit(BuildingUIUnitSelector& preview, std::string_view buildingID, int grade) {
    const std::string unitID = GameData::Instance().GetGradeUnitID(buildingID, grade);
    preview.SetActive(!unitID.empty());
    // Clearing the earlier choice first keeps two units from showing together.
    preview.DeactiveUnitUI();
    preview.SelectUnitUI(unitID);
}
