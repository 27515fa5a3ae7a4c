/*
 * Shows a waiting text, keeps the screen awake while enabled, and confirms itself when a timer is
 * set.
 */
#include "game/app/loading/LoadingPopup.h"

#include "engine/os/Device.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(LoadingPopup)

void LoadingPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    // Ends a timer left from an earlier Init, which could otherwise close the popup too soon.
    StopAllRoutines();
    if (text) text->SetText(popupInfo.paramArray.at(0));
    m_AutoCloseTimer = Parse<float>(popupInfo.paramArray.at(1));
    if (m_AutoCloseTimer > 0) StartRoutine(AutoCloseCoro());
}

Routine LoadingPopup::AutoCloseCoro() {
    co_await Seconds(m_AutoCloseTimer);
    OkEvent();
}

void LoadingPopup::OnEnabled() {
    Device::KeepScreenAwake(true);
}

void LoadingPopup::OnDisabled() {
    Device::KeepScreenAwake(false);
    BasePopup::OnDisabled();
}
