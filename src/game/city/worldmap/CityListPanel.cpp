#include "game/city/worldmap/CityListPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "game/app/ApplicationManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/worldmap/CityButtonPanel.h"
#include "game/city/worldmap/CityDecoInfoPanel.h"
#include "game/city/worldmap/DispatchCityPanel.h"
#include "game/city/worldmap/PlanetMovement.h"
#include "game/city/worldmap/SelectCityPanel.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(CityListPanel)

namespace {
void SetShown(Group& group, bool value) {
    group.SetOpacity(value ? 1 : 0);
    group.interactable = value;
}
}  // namespace

void CityListPanel::OnCreated() {
    operatorButton->onClick.Add(this, [] { HQPopupManager::Instance().OpenOperatorRoomPopup(); });
}

void CityListPanel::UpdateOperatorImage() {
    operatorImage->SetSprite(GlobalUI::Instance().GetSprite(Save().currentCostumeID()));
}

void CityListPanel::OnDisabled() {
    SetBackKey(false);
}

bool CityListPanel::isCityPanelShown() const {
    return selectCityPanel->IsActive() || dispatchCityPanel->IsActive();
}

void CityListPanel::BeforeOpeningPanel(const std::string& cityID) {
    CloseCityPanels();
    cityButtonPanel->ShowCityButtons(false);
    if (GameData::Instance().cities.at(cityID)->showOnEarth) {
        cityDecoInfoPanel->Init(cityID);
        cityDecoInfoPanel->Show(true);
    }
    ShowDeco(false);
    SetBackKey(true);
}

void CityListPanel::OpenSelectCityPanel(std::string cityID) {
    BeforeOpeningPanel(cityID);
    selectCityPanel->Init(std::move(cityID));
}

void CityListPanel::OpenDispatchCityPanel(std::string cityID) {
    BeforeOpeningPanel(cityID);
    dispatchCityPanel->Init(std::move(cityID));
}

void CityListPanel::ClearTarget() {
    CloseCityPanels();
    earthMovement->ClearTarget();
    cityButtonPanel->ShowCityButtons(false);
    cityDecoInfoPanel->Show(false);
    ShowDeco(true);
    ShowPanelButtons(true);
    SetBackKey(false);
}

void CityListPanel::CloseCityPanels() {
    selectCityPanel->SetActive(false);
    dispatchCityPanel->SetActive(false);
}

void CityListPanel::ShowPanelButtons(bool value) {
    SetShown(*panelButtonCanvasGroup, value);
}

void CityListPanel::ShowDeco(bool value) {
    decoCanvasGroup->SetOpacity(value ? 1 : 0);
}

void CityListPanel::SetClosedCityListUI() {
    HQManager::Instance().HideTopAndBottomUI();
    cityListUpperScreenSideButtonsAnimator->SetTrigger(MetaData::k_Hash_Closed);
}

void CityListPanel::SetOpenCityListUI() {
    HQManager::Instance().OpenTopAndBottomUI();
    cityListUpperScreenSideButtonsAnimator->SetTrigger(MetaData::k_Hash_Open);
}

void CityListPanel::ShowEarth() {
    earthObject->SetActive(true);
    cityListUpperScreenSideButtonsAnimator->SetTrigger(MetaData::k_Hash_Idle);
    HQManager::Instance().SetAnalogTV(false);
    HQManager::Instance().SetGlitch(false);
}

void CityListPanel::SetBackKey(bool value) {
    // A targeted city is let go by the back key.
    if (value && TutorialManager::Instance().isRunning()) return;
    if (std::exchange(m_IsBackKeySet, value) == value || !ApplicationManager::hasInstance()) return;
    const Callback clear{this, &CityListPanel::ClearTarget};
    if (value) {
        ApplicationManager::Instance().SetBackKeyEvent(clear);
    } else {
        ApplicationManager::Instance().CancelBackKeyEvent(clear);
    }
}
