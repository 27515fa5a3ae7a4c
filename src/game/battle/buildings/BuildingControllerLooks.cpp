// What a building looks like, and what the popups say about it.

#include "engine/render/SpriteRenderer.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/battle/monster/GateFence.h"
#include "game/core/StringUtils.h"
#include "game/state/records/BuildingSave.h"
#include "game/tables/GameData.h"

void BuildingController::ShowBuilding(ShowState showState) {
    // Goes first because, for a building with figures, it switches the plain renderer back on.
    // ShowSprites then decides for the renderers in its array, and After or Before bring back what
    // they need. None stops there.
    ShowGradeFigure(false);
    ShowSprites(showState == ShowState::After);
    if (showState == ShowState::After) SetBuildingSprite();
    if (showState == ShowState::Before) {
        m_BuildingSpriteRenderer->sprite = m_BeforeBuildingSprite;
        m_BuildingSpriteRenderer->SetEnabled(true);
    }
}

void BuildingController::ShowSprites(bool show) {
    for (const auto& renderer : m_SpriteRendererArray) renderer->SetEnabled(show);
}

void BuildingController::SetBuildingSprite() {
    // The new picture waits for the end of the fire.
    if (m_FireEvent) return;
    m_BuildingSpriteRenderer->sprite = GetBuildingSprite();
    ShowGradeFigure(save != nullptr);
}

void BuildingController::ShowGradeFigure(bool show) {
    if (gradeFigures.empty()) return;
    // A grade beyond the last figure keeps the last one: with three figures, grade 5 shows index
    // 2. The -1 matches no index, so it turns them all off.
    const int shown = show ? std::min(save->grade, static_cast<int>(gradeFigures.size()) - 1) : -1;
    for (int grade = 0; const auto& figure : gradeFigures) figure->SetActive(grade++ == shown);
    // Figures stand in for the plain sprite, so exactly one of the two is on. A building without
    // figures never gets this far and leaves its renderer alone.
    m_BuildingSpriteRenderer->SetEnabled(!show);
}

void BuildingController::ChangeSortingLayer(std::string_view name) {
    // Remembered as well as applied, because a gate fence may be created later and reads it then.
    m_CurrentSortingLayerName = name;
    const SortingLayer layer(name);
    for (const auto& renderer : m_SpriteRendererArray) renderer->layer = layer;
    for (const auto& figure : gradeFigures) {
        for (const auto& part : figure->GetAllInChildren<Drawable>(Search::All)) part->layer = layer;
    }
    if (m_GateFence) m_GateFence->ChangeSortingLayer(m_CurrentSortingLayerName);
}

SpritePtr BuildingController::SpriteOfGrade(int grade) const {
    // Grades past the end reuse the last sprite: with four sprites, grade 6 gives index 3. This is
    // also why the next grade can be asked for at the top one. The list needs at least one entry.
    return buildingGradeSprites.at(std::min(static_cast<size_t>(grade), buildingGradeSprites.size() - 1));
}

SpritePtr BuildingController::GetBuildingSprite() const {
    return save ? SpriteOfGrade(save->grade) : nullptr;
}

SpritePtr BuildingController::GetNextGradeBuildingSprite() const {
    return save ? SpriteOfGrade(save->grade + 1) : nullptr;
}

std::string BuildingController::GetBuildingName() const {
    return save ? GameData::Instance().GetBuildingGradeName(buildingID, save->grade) : std::string();
}

std::string BuildingController::GetNextGradeBuildingName() const {
    return save ? GameData::Instance().GetBuildingGradeName(buildingID, save->grade + 1) : std::string();
}

std::string BuildingController::GetBuildingDescriptionText(int grade) const {
    return ToGameText(fmt::format("UI_Popup_Base_Desc_{}_{}", buildingID, grade));
}

NumberSet BuildingController::ShownDps() const {
    // Before it is built, a building shows the figure CalculateDps gives for 1. The save must
    // exist in both cases.
    return IsBuilt() ? save->dps() : save->CalculateDps(1);
}

NumberSet BuildingController::ShownDpsAfterNextBoost() const {
    // The next boost must be in the table. A boostValue of 1.5 turns 100 DPS into 150.
    return ShownDps() * GameData::Instance().boosts.at(save->nextBoostID)->boostValue;
}
