/*
 * Runs the timed actions of areas, storing for each one just a start time and a flag saying
 * whether its reward was taken. The countdown is worked out on demand from the start time and the
 * table's duration. StartAreaAction clears the flag and stamps the time, and the reward can be
 * claimed once the remaining time reaches zero.
 */
#include <algorithm>

#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

const AreaData& AreaRow(std::string_view areaID) {
    return *GameData::Instance().areas.at(areaID);
}

// Goes negative after the finish: a 600-second action started 660 seconds ago gives minus one
// minute, so callers clamp it or compare it with zero.
TimeSpan RemainTime(std::string_view areaID, const AreaSave& area, DateTime utcNow) {
    return area.lastActionTime.AddSeconds(AreaRow(areaID).timeSec) - utcNow;
}

bool IsRunning(std::string_view areaID, const AreaSave& area, int64_t playerLevel) {
    return !area.isReceiveReward && playerLevel >= AreaRow(areaID).requiredLevel;
}

}  // namespace

std::shared_ptr<AreaSave> SaveData::GetArea(std::string_view areaID) const {
    return m_Areas.GetOrDefault(areaID);
}

void SaveData::AddArea(std::string_view areaID) {
    if (GetArea(areaID)) return;
    // The flag starts as true so that a new area counts as idle until StartAreaAction clears it.
    m_Areas.Add(areaID, std::make_shared<AreaSave>(AreaSave{.isReceiveReward = true}));
}

void SaveData::AddAreas() {
    for (const auto& [id, data] : GameData::Instance().areas) AddArea(id);
}

void SaveData::StartAreaAction(std::string_view areaID, DateTime utcNow) {
    if (const auto area = GetArea(areaID)) *area = {.isReceiveReward = false, .lastActionTime = utcNow};
}

void SaveData::ChangeAreaActionTime(std::string_view areaID, int seconds) {
    // Moving the start back shortens the wait: 60 brings the finish one minute nearer.
    if (const auto area = GetArea(areaID)) area->lastActionTime = area->lastActionTime.AddSeconds(-seconds);
}

DateTime SaveData::GetAreaActionTime(std::string_view areaID) const {
    const auto area = GetArea(areaID);
    return area ? area->lastActionTime : DateTime::MaxValue();
}

double SaveData::GetRemainTimeArea(std::string_view areaID) const {
    const auto area = GetArea(areaID);
    // -1 marks an area that was not added, while 0 covers both idle and finished ones.
    if (!area) return -1;
    if (!IsRunning(areaID, *area, level())) return 0;
    return std::max(RemainTime(areaID, *area, DateTime::UtcNow()).totalSeconds(), 0.0);
}

int SaveData::GetCostCompleteArea(std::string_view areaID) const {
    const double minutes = RemainTime(areaID, *m_Areas.at(areaID), DateTime::UtcNow()).totalMinutes();
    const double cost = minutes * GameData::Constant(MetaData::k_ConstantID_AreaCompleteCashCostMultiplier);
    // The fraction is dropped and the price is at least 1: 2.5 minutes at a multiplier of 3 gives
    // 7.5 and costs 7.
    return static_cast<int>(std::max(static_cast<float>(cost), 1.0f));
}

bool SaveData::CanReceiveRewardArea(std::string_view areaID, DateTime utcNow) const {
    const auto area = GetArea(areaID);
    return area && IsRunning(areaID, *area, level()) && RemainTime(areaID, *area, utcNow) <= TimeSpan();
}

bool SaveData::FindExistReceiveRewardAreas() const {
    const DateTime now = DateTime::UtcNow();
    return std::ranges::any_of(m_Areas, [&](const auto& entry) { return CanReceiveRewardArea(entry.first, now); });
}

bool SaveData::IsReceiveRewardArea(std::string_view areaID) const {
    const auto area = GetArea(areaID);
    return area && area->isReceiveReward;
}

void SaveData::ReceiveRewardArea(std::string_view areaID) {
    if (const auto area = GetArea(areaID)) area->ReceiveReward();
}
