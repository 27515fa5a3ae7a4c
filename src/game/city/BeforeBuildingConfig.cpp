/*
 * Finds a plot's picture by searching the list in order, so the first of two entries with the same
 * id counts.
 */
#include "game/city/BeforeBuildingConfig.h"

DEFINE_COMPONENT(BeforeBuildingConfig)

SpritePtr BeforeBuildingConfig::GetBeforeBuildingSprite(std::string_view buildingID) const {
    const auto found = std::ranges::find(beforeBuildingList, buildingID, &BeforeBuildingInfo::buildingID);
    return found == beforeBuildingList.end() ? nullptr : found->sprite;
}
