/*
 * Shows one costumed figure at a time as a child of this object. `Show` replays on the figure
 * already there, or destroys it and starts `LoadCoro`, which fills the place once the bundle has
 * loaded.
 */
#include "game/tutorial/OperatorFigure.h"

#include "engine/animation/Animator.h"
#include "engine/markup/Template.h"
#include "engine/render/SortingGroup.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"

DEFINE_COMPONENT(OperatorFigure)

void OperatorFigure::Show(std::string costumeID, std::string animationName) {
    // A load still under way for an earlier costume must not finish later and put its figure here.
    StopAllRoutines();
    if (m_Figure && costumeID == m_CostumeID) return m_Figure->Play(animationName);
    if (m_Figure) std::exchange(m_Figure, nullptr)->Object().Destroy();
    m_CostumeID.clear();
    StartRoutine(LoadCoro(std::move(costumeID), std::move(animationName)));
}

void OperatorFigure::SetTint(Color tint) {
    if (const auto group = Get<SortingGroup>()) group->color = tint;
}

void OperatorFigure::SetSpeed(float speed) {
    // Stored even without a figure, because `LoadCoro` applies it to the next one.
    m_Speed = speed;
    if (m_Figure) m_Figure->speed = speed;
}

Routine OperatorFigure::LoadCoro(std::string costumeID, std::string animationName) {
    // Only the bundle name is lowered; the asset name keeps the case of `costumeID`.
    const std::string bundle = ToLower(costumeID);
    co_await AssetBundleLoader::LoadAssetBundle(bundle);
    const auto figure =
        AssetBundleLoader::LoadAsset<Template>(bundle, costumeID + MetaData::k_CostumeSkeletonDataSuffix);
    // The place stays empty and `m_CostumeID` blank, so the next `Show` tries the load again.
    if (!figure) co_return;
    m_CostumeID = std::move(costumeID);
    m_Figure = Instantiate<Animator>(figure, &Object());
    m_Figure->speed = m_Speed;
    m_Figure->Play(animationName);
}
