#include "game/shop/missions/MissionPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"
#include "game/shop/missions/MissionManager.h"
#include "game/shop/missions/MissionPopupItem.h"
#include "game/state/SaveData.h"
#include "game/tables/records/CityData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(MissionPopup)

void MissionPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    auto missions = MissionManager::PlayedMissions();
    missions.resize(items.size());
    for (size_t index = 0; index < items.size(); ++index) items[index]->Init(missions[index]);

    // The missions' lesson is to open them: a player who has done so alone is not asked to later.
    Save().AddFinishedTutorial(MetaData::k_TutorialID_Mission);
    Save().SaveTutorial();

    const CityData& city = Save().currentCity()->data();
    cityNameText->SetTextId(city.nameTextID);
    flagImage->SetSprite(GlobalUI::Instance().GetSprite(city.countryCode));
}
