/*
 * Raises a counter towards the goal of the current step, and IncreaseStep then loads the next goal
 * from the achievement's row.
 */
#include "game/state/records/AchievementSave.h"

#include "game/core/EventManager.h"
#include "game/tables/GameData.h"

AchievementSave::AchievementSave(std::string_view id) : achievementID(id) {
    if (const AchievementData* row = data()) goal = row->goals.at(0);
}

const AchievementData* AchievementSave::data() const {
    return GameData::Instance().achievements.GetOrDefault(achievementID).get();
}

bool AchievementSave::clearedAll() const {
    const AchievementData* row = data();
    // With three goals, steps 0 to 2 are open and step 3 is finished.
    return row && step >= std::ssize(row->goals);
}

bool AchievementSave::canReceiveReward() const {
    return value >= goal && data() && !clearedAll();
}

void AchievementSave::SetValue(int64_t newValue) {
    if (newValue < value) return;
    // Only the crossing counts: with a goal of 10, going from 8 to 12 raises the event and 12 to
    // 15 does not.
    const bool reachesGoal = value < goal && newValue >= goal;
    value = newValue;
    if (reachesGoal) Events().onAchievementClear.Raise(achievementID);
}

void AchievementSave::IncreaseStep() {
    ++step;
    // After the last step the old goal stays, so canReceiveReward has to ask clearedAll as well.
    if (data() && !clearedAll()) goal = data()->goals.at(static_cast<size_t>(step));
}
