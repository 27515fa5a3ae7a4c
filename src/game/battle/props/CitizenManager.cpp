/*
 * Fills named placeholders with figures from an asset bundle and stops or runs their animators
 * with the building pause. Enabling subscribes to the pause event and starts LoadAll if nothing is
 * loaded yet; disabling undoes the subscription and releases a loaded bundle. LoadAll must create
 * the figures before it collects their animators.
 */
#include "game/battle/props/CitizenManager.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/markup/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/battle/GroundOrder.h"
#include "game/core/TimeManager.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(CitizenManager)

namespace {
constexpr auto k_Bundle = "citizen";
constexpr std::array<std::string_view, 4> m_CitizenPrefabNameList{"Native_Female01", "Native_Female02", "Native_Male01",
                                                                  "Native_Male02"};

void Populate(SceneObject& placeholder) {
    const std::string_view name = CitizenManager::FindCitizenName(placeholder.Name());
    const auto figure = name.empty() ? nullptr : AssetBundleLoader::LoadAsset<Template>(k_Bundle, name);
    // A child whose name matches no figure, or whose figure cannot be loaded, is left as it is.
    if (!figure) return;
    Instantiate(figure, &placeholder)->GetInChildren<SpriteRenderer>()->order = GroundOrder(placeholder.Position().y);
}
}  // namespace

std::string_view CitizenManager::FindCitizenName(std::string_view objectName) {
    for (const std::string_view name : m_CitizenPrefabNameList) {
        // The name may sit anywhere in the text, so "Native_Male01 (3)" gives "Native_Male01".
        if (objectName.find(name) != std::string_view::npos) return name;
    }
    return {};
}

void CitizenManager::OnEnabled() {
    TimeManager::Instance().onChangePauseBuildingUnit.Add(this, &CitizenManager::PauseAnimator);
    if (!m_IsLoaded) StartRoutine(LoadAll());
}

void CitizenManager::OnDisabled() {
    // The manager may already be gone when the scene is torn down.
    if (TimeManager::hasInstance()) TimeManager::Instance().onChangePauseBuildingUnit.RemoveAllOf(this);
    if (m_IsLoaded) AssetBundleLoader::UnloadLoadedAssetbundle(k_Bundle);
}

Routine CitizenManager::LoadAll() {
    co_await AssetBundleLoader::LoadAssetBundle(k_Bundle);
    for (SceneObject* placeholder : Object().Children()) Populate(*placeholder);
    m_AnimatorArray = Object().GetAllInChildren<Animator>();
    m_IsLoaded = true;
    // A pause raised during the load found an empty animator list, so a city that is already
    // defeated is frozen here.
    if (Save().IsCurrentCityDefeated()) PauseAnimator(true);
}

void CitizenManager::PauseAnimator(bool value) {
    for (const auto& animator : m_AnimatorArray) animator->speed = value ? 0 : 1;
}
