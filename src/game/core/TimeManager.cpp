/*
 * Keeps one pause count per side of the battle and raises that side's event when its first pause
 * begins or its count is at zero after a resume.
 */
#include "game/core/TimeManager.h"

#include <algorithm>

DEFINE_COMPONENT(TimeManager)

namespace {

void Pause(int& count, const Event<bool>& onChange) {
    if (++count == 1) onChange.Raise(true);
}

void Resume(int& count, const Event<bool>& onChange) {
    // Stopping at zero keeps a surplus resume from cancelling the next pause.
    count = std::max(count - 1, 0);
    if (count == 0) onChange.Raise(false);
}

}  // namespace

void TimeManager::PauseBuildingUnit() {
    Pause(m_PauseBuildingUnit, onChangePauseBuildingUnit);
}

void TimeManager::ResumeBuildingUnit() {
    Resume(m_PauseBuildingUnit, onChangePauseBuildingUnit);
}

void TimeManager::PauseMonster() {
    Pause(m_PauseMonster, onChangePauseMonster);
}

void TimeManager::ResumeMonster() {
    Resume(m_PauseMonster, onChangePauseMonster);
}

void TimeManager::PauseAll() {
    PauseBuildingUnit();
    PauseMonster();
}

void TimeManager::ResumeAll() {
    ResumeBuildingUnit();
    ResumeMonster();
}
