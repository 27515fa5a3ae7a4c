/*
 * Hands animation events on to the time manager, in two pairs: one pauses and resumes everything,
 * the other only the monsters.
 */
#include "game/ui/widgets/TimeAnimEvents.h"

#include "game/core/TimeManager.h"

DEFINE_COMPONENT(TimeAnimEvents)

void TimeAnimEvents::AnimEvent_Pause() {
    TimeManager::Instance().PauseAll();
}

void TimeAnimEvents::AnimEvent_Resume() {
    TimeManager::Instance().ResumeAll();
}

void TimeAnimEvents::AnimEvent_FreezeMonster() {
    TimeManager::Instance().PauseMonster();
}

void TimeAnimEvents::AnimEvent_ResumeMonster() {
    TimeManager::Instance().ResumeMonster();
}
