#pragma once

#include "game/core/DateTime.h"

struct AutoClickData;

/// The auto-click booster's progress for the day and the end of its current run.
class AutoClickSave {
public:
    DateTime finishTime;

    int exp() const { return m_Exp; }
    int level() const { return m_Level; }
    const AutoClickData& data() const;
    bool isMaxLevel() const;
    float duration() const;
    float nextLevelDuration() const;

    /// Starts the day's progress over. A run that was already granted goes on.
    void Expire();
    void IncreaseExp();
    void LevelUp();
    /// For trying the highest levels out.
    void SetProgress(int exp, int level) {
        m_Exp = exp;
        m_Level = level;
    }

private:
    friend struct SaveFormat;

    int m_Exp = 0;
    int m_Level = 1;
};
