/*
 * Starts the app-open ad manager with the component's expiry minutes; pausing and resuming the app
 * are only logged.
 */
#include "game/ads/OpeningAdHandler.h"

#include "engine/core/Log.h"
#include "game/ads/AppOpenAdManager.h"

DEFINE_COMPONENT(OpeningAdHandler)

void OpeningAdHandler::OnStarted() {
    AppOpenAdManager::Instance().Init(expiredCheckMinutes);
}

void OpeningAdHandler::OnApplicationPause() {
    Log::Debug("App State is Background");
}

void OpeningAdHandler::OnApplicationResume() {
    Log::Debug("App State is Foreground");
}
