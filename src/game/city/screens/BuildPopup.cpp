/*
 * Presents a building site with its price and buys its first level. Init looks up the controller,
 * stores the cost and starts a loop that keeps the button in step with the coin balance. Build
 * pauses the game, closes the popups, buys through the save and focuses the camera on the
 * building; the gate's callback then releases the camera and the pause.
 */
#include "game/city/screens/BuildPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/HapticManager.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/city/BuildingManager.h"
#include "game/city/BuildingUIUnitSelector.h"
#include "game/city/screens/BuildingOffer.h"
#include "game/city/screens/InfoPopup.h"
#include "game/core/TimeManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/state/SaveData.h"
#include "game/tables/records/BuildingData.h"

DEFINE_COMPONENT(BuildPopup)

namespace {
constexpr float k_PriceCheckSeconds = 0.1f;
}

void BuildPopup::OnCreated() {
    PausingPopup::OnCreated();
    buildButton->onClick.Add(this, &BuildPopup::Build);
}

void BuildPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    m_BuildingID = popupInfo.paramArray.at(0);
    m_BuildingController = BuildingManager::Instance().FindBuildingController(m_BuildingID);
    const BuildingSave& building = *m_BuildingController->save;
    // The price is taken once, and WatchPrice compares this amount with the changing balance.
    m_Cost = building.cost;

    buildingNameText->SetTextId(building.data().nameTextID);
    buildingInfoText->SetText(m_BuildingController->GetBuildingInfoText());
    buildingDescriptionText->SetText(m_BuildingController->GetBuildingDescriptionText(building.grade));
    buildingImage->SetSprite(m_BuildingController->GetBuildingSprite());
    costText->SetText(m_Cost.ToString());
    BuildingOffer::PreviewUnit(*unitSelector, m_BuildingID, building.grade);
    StartRoutine(WatchPrice());
}

Routine BuildPopup::WatchPrice() {
    while (true) {
        // The check comes before the wait, so the button is right from the start and not only
        // after the first tenth of a second.
        UpdateBuildButton();
        co_await Seconds(k_PriceCheckSeconds);
    }
}

void BuildPopup::UpdateBuildButton() {
    buildButton->SetInteractable(m_Cost <= Save().coin());
}

void BuildPopup::Build() {
    // A second popup for a site that was built meanwhile has nothing left to build, and goes instead of staying dead.
    if (m_BuildingController->save->level > 0) return CancelEvent();
    // The button's state can be slightly old, so the save is asked again. This must stay ahead of
    // PauseAll: the matching ResumeAll sits in the gate's callback, and a return in between would
    // leave the game paused.
    if (!Save().CanUpgradeBuilding(m_BuildingID, 1)) return;
    HapticManager::Haptic(&HapticConfig::build);
    // This pause outlasts the popup's own, until the building stands.
    TimeManager::Instance().PauseAll();
    CancelEvent();
    InfoPopup& infoPopup = *InGamePopupManager::Instance().infoPopup;
    if (infoPopup.IsActive()) infoPopup.CancelEvent();

    Save().UpgradeBuilding(m_BuildingID, 1);
    CameraManager::Instance().SetFocusBuilding(m_BuildingController->Position());
    // The callback captures nothing and reaches only the managers, so it doesn't need the popup,
    // which was told to close above.
    m_BuildingController->OpenGate([] {
        CameraManager::Instance().ClearFocus();
        TimeManager::Instance().ResumeAll();
    });
}
