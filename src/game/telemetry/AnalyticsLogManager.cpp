/*
 * Passes on the platform's certification state, and answers false while there is no platform to
 * ask.
 */
#include "game/telemetry/AnalyticsLogManager.h"

#include "game/platform/PlatformManager.h"

bool AnalyticsLogManager::isCertified() {
    if (!PlatformManager::hasInstance()) return false;
    const auto& platform = PlatformManager::Instance().platform;
    return platform && platform->isCertification();
}
