/*
 * Turns an animation event into a shake by name, which has no effect if the ShakeConfig lacks that
 * key.
 */
#include "game/stage_events/camera/CameraShakeAnimEvents.h"

#include "game/core/MetaData.h"
#include "game/stage_events/camera/CameraManager.h"

DEFINE_COMPONENT(CameraShakeAnimEvents)

void CameraShakeAnimEvents::AnimEvent_ShakeUseCard() {
    CameraManager::Instance().ShakeByName(MetaData::k_Shake_UseCard);
}
