/*
 * Shows one city on offer and handles the paid trip to it. Init picks the city and fills the
 * previews; UpdateUI writes the texts, and OnFrame keeps just the button's state current. A click
 * opens a confirm popup whose callback, Dispatch, does the paying and the change of city. Init
 * must come before a click, since the click handler reads m_Data.
 */
#include "game/city/worldmap/DispatchCityPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/InGameManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/city/worldmap/MonsterPreviewIcon.h"
#include "game/core/EventManager.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(DispatchCityPanel)

void DispatchCityPanel::OnCreated() {
    dispatchButton->onClick.Add(this, &DispatchCityPanel::OnClickDispatch);
}

void DispatchCityPanel::Init(std::string cityId) {
    m_CityId = std::move(cityId);
    // at() throws for an id missing from the table, so the id must be that of a known city.
    m_Data = GameData::Instance().cities.at(m_CityId).get();
    const std::vector<std::string>& previews = m_Data->previewMonsterIDList;
    const std::vector<SceneObject*>& slots = monstersTransform->Children();
    for (size_t index = 0; index < slots.size(); ++index) {
        // Counted from the end: with 4 slots and 2 previews, previews 0 and 1 go to slots 3 and 2,
        // and slots 1 and 0 get an empty id. Previews beyond the slots are not shown.
        const Ref<MonsterPreviewIcon> icon = slots[slots.size() - 1 - index]->Get<MonsterPreviewIcon>();
        icon->Init(index < previews.size() ? previews[index] : std::string());
    }
    SetActive(true);
    UpdateUI();
}

bool DispatchCityPanel::CanPay() const {
    return Save().coin() >= m_Data->dispatchCost;
}

void DispatchCityPanel::UpdateUI() {
    // OnEnabled can call this before Init has picked a city.
    if (!m_Data) return;
    cityNameText->SetText(GameData::Instance().GetText(m_Data->nameTextID));
    countryNameText->SetText(m_Data->countryCode);
    if (SpritePtr flag = GlobalUI::Instance().GetSprite(m_Data->countryCode)) flagImage->SetSprite(std::move(flag));
    coinText->SetText(m_Data->dispatchCost.ToString());
    dispatchButton->SetInteractable(CanPay());
}

void DispatchCityPanel::OnFrame() {
    if (m_Data) dispatchButton->SetInteractable(CanPay());
}

void DispatchCityPanel::OnClickDispatch() {
    const GameData& data = GameData::Instance();
    HQPopupManager::Instance().OpenConfirmPopup(
        data.GetText("HQ_DispatchPopup_Title"),
        FormatWith(data.GetText("HQ_DispatchPopup_Description"), {data.GetText(m_Data->nameTextID)}),
        m_Data->dispatchCost.ToString(), true, {this, &DispatchCityPanel::Dispatch});
}

void DispatchCityPanel::Dispatch() {
    // Raised before the coins are taken and the phase changes.
    Events().onDispatchCity.Raise(m_CityId);
    Save().DecreaseCoin(m_Data->dispatchCost);
    Save().GetCity(m_CityId)->ChangePhase(CitySave::Phase::Open);
    HQManager::Instance().cityListPanel->ClearTarget();
    InGameManager::ChangeCity(m_CityId);
}

void DispatchCityPanel::OnTouchBackground() {
    HQManager::Instance().cityListPanel->ClearTarget();
}
