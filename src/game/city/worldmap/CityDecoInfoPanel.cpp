/*
 * Fills the texts from a city's table row, and hides by opacity alone, leaving the object active.
 */
#include "game/city/worldmap/CityDecoInfoPanel.h"

#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "game/tables/GameData.h"
#include "game/ui/widgets/TimeText.h"

DEFINE_COMPONENT(CityDecoInfoPanel)

void CityDecoInfoPanel::Init(std::string_view cityID) {
    // Dereferenced unchecked, so the ID must be in the table.
    const CityData& row = *GameData::Instance().cities.at(cityID);
    longitudeText->SetText(row.longitude);
    latitudeText->SetText(row.latitude);
    timeText->SetUtcOffset(row.utcOffset);
}

void CityDecoInfoPanel::Show(bool value) {
    Get<Group>()->SetOpacity(value ? 1 : 0);
}
