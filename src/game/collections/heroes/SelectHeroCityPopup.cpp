/*
 * Lets the player pick the city of one hero and writes the choice to the save. Init points the
 * popup at a hero, builds the city entries the first time and refreshes them against that hero's
 * city. SelectCity takes the choice, from the deallocate button as an empty ID, then saves and
 * closes. When the choice completes the selection lesson, it also closes the popups beneath and
 * starts the next lesson.
 */
#include "game/collections/heroes/SelectHeroCityPopup.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/collections/heroes/HeroCityItem.h"
#include "game/collections/heroes/HeroDetailPopup.h"
#include "game/collections/heroes/HerosPopup.h"
#include "game/core/MetaData.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(SelectHeroCityPopup)

void SelectHeroCityPopup::OnCreated() {
    BasePopup::OnCreated();
    deallocateButton->onClick.Add(this, &SelectHeroCityPopup::OnDeallocateButtonClickEvent);
}

void SelectHeroCityPopup::OnEnabled() {
    tutorialObject->SetActive(false);
}

void SelectHeroCityPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_HeroID = popupInfo.paramArray.at(0);
    m_Data = GameData::Instance().heros.at(m_HeroID);
    m_Save = Save().GetHero(m_HeroID);
    Load();
    Refresh();
}

void SelectHeroCityPopup::Load() {
    // The entries are built once and reused for later heroes; what differs by hero is handed over
    // in Refresh.
    if (std::exchange(m_IsLoaded, true)) return;
    for (const auto& [cityID, city] : GameData::Instance().cities) {
        if (!city->use || cityID == MetaData::k_CityID_Rio) continue;
        // Taken before the push, so the size is the index this city is about to get: with 3
        // entries already in the list it is 3.
        if (cityID == Save().currentCityID()) m_TutorialCityIndex = m_HeroCityItemList.size();
        auto item = Instantiate<HeroCityItem>(heroCityItemPrefab, contentTransform.Get());
        item->Init(cityID, *this);
        m_HeroCityItemList.push_back(item);
    }
    // Taking the hero out of its city is always the last choice.
    deallocateButton->Object().SetSiblingIndex(static_cast<int>(contentTransform->Children().size()) - 1);
}

void SelectHeroCityPopup::Refresh() {
    if (!IsActive()) return;
    // A hero without a save record counts as having no city.
    const std::string heroCity = m_Save ? m_Save->cityID : std::string();
    for (const auto& item : m_HeroCityItemList) item->Refresh(heroCity);
    const bool isLesson = HerosPopup::IsHeroSelectionTutorial();
    tutorialObject->SetActive(isLesson);
    scrollRect->SetEnabled(!isLesson);
    deallocateButton->SetInteractable(!isLesson);
    cancelButton->SetInteractable(!isLesson);
    if (isLesson) PointAtTutorialCity();
}

void SelectHeroCityPopup::OnLateFrame() {
    // Placed anew each frame, since the layout may still move the entry.
    if (tutorialObject->IsActive()) PointAtTutorialCity();
}

void SelectHeroCityPopup::PointAtTutorialCity() const {
    if (m_TutorialCityIndex >= m_HeroCityItemList.size()) return;
    tutorialObject->SetScreenPosition(m_HeroCityItemList[m_TutorialCityIndex]->Get<Widget>()->ScreenRect().Center());
}

void SelectHeroCityPopup::SelectCity(std::string cityID) {
    Save().ChangeHeroCity(m_HeroID, cityID);
    Save().SaveHeros();
    Refresh();
    CancelEvent();
    if (Save().IsFinishedTutorial(MetaData::k_TutorialID_SelectHero) &&
        !Save().IsFinishedTutorial(MetaData::k_TutorialID_FinishHero)) {
        auto& popups = InGamePopupManager::Instance();
        // Closed from the top down before the trigger. HerosPopup::CancelEvent does not refuse, as
        // its hold ends once the SelectHero tutorial is finished.
        popups.heroDetailPopup->CancelEvent();
        popups.herosPopup->CancelEvent();
        TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_FinishHero);
    }
}
