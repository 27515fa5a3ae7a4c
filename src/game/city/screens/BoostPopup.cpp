/*
 * Fills the popup that announces a building's boost, all in one pass through Init. The building's
 * controller supplies the picture, the texts and the current DPS, and the boost's table row
 * supplies the title and description. The "after" figure is read from the record as the popup
 * opens, so the boost has to be applied before that, and the "before" figure has to be passed in.
 */
#include "game/city/screens/BoostPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/city/BuildingManager.h"
#include "game/city/BuildingUIUnitSelector.h"
#include "game/city/screens/BuildingOffer.h"
#include "game/hud/UIEffectManager.h"
#include "game/state/records/BuildingSave.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(BoostPopup)

namespace {
// These are positions in paramArray, so their order must match what the opener passes.
enum Parameter { k_BuildingID, k_DpsBefore, k_BoostID };
}

void BoostPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    const std::vector<std::string>& parameters = popupInfo.paramArray;
    const BuildingController& building =
        *BuildingManager::Instance().FindBuildingController(parameters.at(k_BuildingID));

    buildingImage->SetSprite(building.GetBuildingSprite());
    buildingNameText->SetText(building.GetBuildingName());
    buildingInfoText->SetText(building.GetBuildingInfoText());
    const BuildingBoostData& boost = *GameData::Instance().boosts.at(parameters.at(k_BoostID));
    titleText->SetTextId(boost.gradeUp ? gradeUpTitle : boostTitle);
    buildingDescriptionText->SetTextId(boost.nameTextID);
    BuildingOffer::PreviewUnit(*unitSelector, building.buildingID, building.save->grade);
    dpsBeforeText->SetText(parameters.at(k_DpsBefore));
    dpsAfterText->SetText(building.save->dps().ToString());
    UIEffectManager::Instance().FullScreenWhiteGlow();
}
