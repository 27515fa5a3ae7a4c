/*
 * Turns experience into booster levels, one point per call, with the threshold and duration read
 * from the current level's row.
 */
#include "game/state/records/AutoClickSave.h"

#include "game/tables/GameData.h"

const AutoClickData& AutoClickSave::data() const {
    return *GameData::Instance().autoClicks.at(m_Level);
}

bool AutoClickSave::isMaxLevel() const {
    // The last level is marked by a threshold of zero or less.
    return data().expToLevelUp <= 0;
}

float AutoClickSave::duration() const {
    return data().durationSec;
}

float AutoClickSave::nextLevelDuration() const {
    // Needs a row above the current one, so ask isMaxLevel first.
    return GameData::Instance().autoClicks.at(m_Level + 1)->durationSec;
}

void AutoClickSave::Expire() {
    m_Exp = 0;
    m_Level = 1;
}

void AutoClickSave::IncreaseExp() {
    ++m_Exp;
    // Without the max level test, the last row's threshold would always be met and the level would
    // run past the table.
    if (!isMaxLevel() && m_Exp >= data().expToLevelUp) LevelUp();
}

void AutoClickSave::LevelUp() {
    ++m_Level;
    m_Exp = 0;
}
