/*
 * Sets a building on fire and returns it to normal when the fire ends. FireEvent swaps in the
 * burning picture, notifies the building controller and creates a prompt, and both events of that
 * prompt lead to Finish. Finish undoes each of those changes before it runs the caller's callback,
 * so the caller meets a building that can burn again.
 */
#include "game/battle/buildings/FireEventBuilding.h"

#include "engine/markup/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/battle/buildings/FireEvent.h"
#include "game/core/CanvasUtils.h"
#include "game/core/EventManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(FireEventBuilding)

void FireEventBuilding::OnStarted() {
    if (InGameManager::hasInstance()) InGameManager::Instance().fireEventBuildings.emplace_back(this);
    // Stays null on an object without a BuildingController, so each later use checks it first.
    m_BuildingController = Get<BuildingController>();
}

// Without a controller, not burning is enough. A defeated city isn't considered here; FireEvent
// checks for that itself.
bool FireEventBuilding::isReady() const {
    return !isOn && (!m_BuildingController || m_BuildingController->IsActive());
}

void FireEventBuilding::FireEvent(Callback callback) {
    if (isOn || Save().IsCurrentCityDefeated()) return callback();

    isOn = true;
    // The exchange keeps the normal picture for Finish, which restores it under the same
    // condition. Without a burning picture, originalSprite is never filled and must not be used.
    if (destroyBuildingSprite) originalSprite = std::exchange(spriteRenderer->sprite, destroyBuildingSprite);
    // The leading colons are needed because this method's name hides the class of the same name.
    const auto prompt = Instantiate<::FireEvent>(InGameManager::Instance().fireEventPrefab, &Object());
    if (m_BuildingController) m_BuildingController->SetFireEvent(true);
    prompt->onMax.Add(this, [this, callback] { Finish(true, callback); });
    prompt->onCancel.Add(this, [this, callback] { Finish(false, callback); });
}

void FireEventBuilding::Finish(bool wasPutOut, const Callback& callback) {
    // Cleared before the callback, which may then start another fire on this building.
    isOn = false;
    // Only a fire the player put out pays, and never in a dungeon.
    if (wasPutOut && !Dungeon::isDungeon) PayReward();
    if (destroyBuildingSprite) spriteRenderer->sprite = originalSprite;
    if (m_BuildingController) m_BuildingController->SetFireEvent(false);
    if (wasPutOut) Events().onBuildingRestore.Raise();
    ShowFinishEffect();
    callback();
}

void FireEventBuilding::PayReward() {
    // With a city dps of 200 and a factor of 5, the reward is 1000 coins.
    const NumberSet reward = Save().currentCity()->dps * InGameManager::Instance().fireEventRewardFactor;
    const Vec2 onCanvas = CanvasUtils::WorldToCanvasPosition(MainCanvasManager::Instance().rectangle(),
                                                             CameraManager::Instance().GetCamera(), Position());
    UIEffectManager::Instance().StartCoinEarnTextEffect(onCanvas, reward.ToString());
    UIEffectManager::Instance().StartCoinAbsorbWithAnchoredPosition(onCanvas, reward);
    // The counter advances when the flying coins reach it.
    Save().IncreaseCoin(reward, true, "firebuilding");
}

void FireEventBuilding::ShowFinishEffect() {
    if (m_BuildingController && m_BuildingController->constructType == BuildingController::ConstructType::Big) {
        EffectManager::Instance().FireEventFinishBig(Position());
    } else {
        EffectManager::Instance().FireEventFinishSmall(Position());
    }
}
