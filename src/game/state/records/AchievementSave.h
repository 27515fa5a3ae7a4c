#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct AchievementData;

/// A lifetime counter and how many of its goals were claimed.
struct AchievementSave {
    AchievementSave() = default;
    explicit AchievementSave(std::string_view id);

    std::string achievementID;
    int step = 0;
    int64_t value = 0;
    int64_t goal = 0;

    /// Null when the achievement has left the table; it is then neither claimable nor finished.
    const AchievementData* data() const;
    bool clearedAll() const;
    bool canReceiveReward() const;

    /// The counter never goes down. Reaching the goal raises onAchievementClear.
    void SetValue(int64_t newValue);
    void IncreaseValue(int64_t amount) { SetValue(value + amount); }
    /// Moves on to the next goal, after a claim.
    void IncreaseStep();
};
