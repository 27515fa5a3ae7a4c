#include "tools/playtest/bot/Shopper.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/city/BuildingManager.h"
#include "game/city/UpgradeMark.h"
#include "game/city/WorldCanvasBuildingUI.h"
#include "game/city/screens/InfoPopup.h"
#include "game/city/screens/InfoPopupBuildingItem.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"
#include "game/tutorial/TutorialManager.h"
#include "tools/playtest/Finger.h"

namespace {

InfoPopup& List() {
    return *InGamePopupManager::Instance().infoPopup;
}

}  // namespace

bool Shopper::Buy(const std::string& buildingID) {
    return List().IsActive() ? BuyInList(buildingID) : BuyInCity(buildingID);
}

bool Shopper::CloseList() {
    return m_Finger.TryTap(&List().cancelButton->Object());
}

bool Shopper::BuyInCity(const std::string& buildingID) {
    const auto building = BuildingManager::Instance().FindBuildingController(buildingID);
    // The city hides its arrows while a lesson runs; a lesson that waits for a screen closed before its pointer came
    // up would keep them hidden for good, so the list sells meanwhile.
    const bool isGuided = TutorialManager::Instance().isRunning();
    if (!Save().IsCurrentCityDefeated() && !isGuided) {
        const SceneObject& button = building->buildingUI ? building->buildingUI->upgradeMark->Object()  //
                                                         : building->Object();
        // An arrow that is not up yet, or a giant's entrance, is worth waiting for.
        if (!button.IsActive() || TimeManager::Instance().isPausedBuildingUnit()) return false;
        if (TryPay(button)) return true;
    }
    return m_Finger.TryTap(&MainCanvasManager::Instance().infoButton->Object());
}

bool Shopper::BuyInList(const std::string& buildingID) {
    const auto row = List().FindInfoPopupBuildingItem(buildingID);
    const Ref<Button> button = Save().GetBuilding(buildingID)->level > 0 ? row->upgradeButton : row->constructButton;
    return TryPay(button->Object()) || ScrollTo(m_Finger, row->Object());
}

bool Shopper::TryPay(const SceneObject& button) {
    if (!m_Finger.TryTap(&button)) return false;
    ++m_Purchases;
    return true;
}

bool Shopper::ScrollTo(Finger& finger, const SceneObject& row) {
    const Rect window = Widget::Of(row.GetInParents<ScrollView>()->Object())->ScreenRect();
    const Vec2 middle = Widget::Of(row)->ScreenRect().Center();
    if (window.Contains(middle)) return false;
    finger.Drag(window.Center(), {window.Center().x, middle.y < window.min.y ? window.max.y : window.min.y});
    return true;
}
