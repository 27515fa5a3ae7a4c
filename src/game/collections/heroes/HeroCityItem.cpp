/*
 * Shows one city as a button and passes a click on to the popup with the city's id. Init must come
 * first, since it finds the button and stores the id that Refresh looks up; Refresh can then be
 * repeated.
 */
#include "game/collections/heroes/HeroCityItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collections/heroes/HerosPopup.h"
#include "game/collections/heroes/SelectHeroCityPopup.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(HeroCityItem)

void HeroCityItem::Init(std::string cityID, SelectHeroCityPopup& popup) {
    m_Button = Get<Button>();
    m_Button->onClick.Add(this, &HeroCityItem::OnButtonClickEvent);
    m_CityID = std::move(cityID);
    m_SelectHeroCityPopup = &popup;
    const CityData& city = *GameData::Instance().cities.at(m_CityID);
    countryFlagImage->SetSprite(GlobalUI::Instance().GetSprite(city.countryCode));
    cityNameText->SetText(ToGameText(city.nameTextID));
}

void HeroCityItem::Refresh(const std::string& currentCityID) {
    const auto save = Save().GetCity(m_CityID);
    // A city absent from the save counts as locked, and the locked look wins even over being the
    // hero's own city.
    if (!save || save->phase != CitySave::Phase::Open) {
        m_Button->SetInteractable(false);
        countryFlagImage->color = countryFlagColor_Locked;
        buttonImage->SetSprite(lockedSprite);
        cityNameText->color = cityNameColor_Locked;
        return;
    }
    const bool isSelected = m_CityID == currentCityID;
    // During the hero selection tutorial only the city being played can be tapped.
    m_Button->SetInteractable(!HerosPopup::IsHeroSelectionTutorial() || m_CityID == Save().currentCityID());
    // The default colour is white, which takes back the tint of an earlier locked state.
    countryFlagImage->color = Color{};
    buttonImage->SetSprite(isSelected ? selectedSprite : normalSprite);
    cityNameText->color = isSelected ? cityNameColor_Selected : cityNameColor_Normal;
}

void HeroCityItem::OnButtonClickEvent() {
    m_SelectHeroCityPopup->SelectCity(m_CityID);
}
