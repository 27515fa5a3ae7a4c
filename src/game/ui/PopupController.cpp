#include "game/ui/PopupController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/MetaData.h"
#include "game/ui/BasePopup.h"

DEFINE_COMPONENT(PopupController)

namespace {
constexpr float k_PopupDelay = 0.02f;
}

void PopupController::OnCreated() {
    m_Image = Object().GetInChildren<Image>();
    m_Animator = Get<Animator>();
    m_Animator->unscaled = true;
    OnDeactive();
}

void PopupController::Init() {
    m_CanPopup = true;
    ClearAllPopup();
}

void PopupController::InitAllBelow(const SceneObject& root) {
    for (const Ref<PopupController>& layer : root.GetAllInChildren<PopupController>(Search::All)) layer->Init();
}

void PopupController::ClearAllPopup() {
    // With the pending open gone, nothing else would free the layer or take its dim down.
    const bool wasAboutToOpen = std::exchange(m_IsInDelay, false);
    StopTimerPopups();
    m_Popup.clear();
    if (wasAboutToOpen) OpenPopup();
}

void PopupController::AddPopup(PopupInfo popupInfo) {
    m_Popup.push_back(std::move(popupInfo));
    if (m_CanPopup) CheckNextPopup();
}

void PopupController::AddTimerPopup(PopupInfo popupInfo, float remainTime) {
    StartRoutine(TimerPopupCoro(std::move(popupInfo), remainTime));
}

Routine PopupController::TimerPopupCoro(PopupInfo popupInfo, float remainTime) {
    co_await Seconds(remainTime);
    AddPopup(std::move(popupInfo));
}

void PopupController::CheckNextPopup() {
    m_CanPopup = false;
    if (!usePopupDelay && Canvas::IsDrawn(Object())) return OpenPopup();
    m_RemainDelayTime = k_PopupDelay;
    m_IsInDelay = true;
}

void PopupController::OnFrame() {
    if (!m_IsInDelay) return;
    m_RemainDelayTime -= Time::UnscaledDelta();
    if (m_RemainDelayTime > 0) return;
    // A layer that is not drawn, under the headquarters say, keeps its requests until it is.
    if (!m_Popup.empty() && !Canvas::IsDrawn(Object())) return;
    m_IsInDelay = false;
    OpenPopup();
}

void PopupController::OpenPopup() {
    if (m_Popup.empty()) {
        m_CanPopup = true;
        return CheckPopupFinished();
    }
    // A dim that is on its way out comes back, or the popup would stand over a live screen.
    if (m_Animator && (!m_Animator->IsEnabled() || m_IsDimLeaving)) {
        m_IsDimLeaving = false;
        m_Image->SetEnabled(true);
        m_Animator->SetEnabled(true);
        m_Animator->ResetTrigger(MetaData::k_Hash_Active);
        m_Animator->SetTrigger(MetaData::k_Hash_Idle);
    }
    const PopupInfo request = std::move(m_Popup.front());
    m_Popup.pop_front();
    request.popup->SetActive(true);
    request.popup->Init(request);
}

void PopupController::OnDisabled() {
    // A hidden layer rewinds the dim's animation, whose end would never come to take the dim down.
    if (m_IsDimLeaving && !Object().IsBeingDestroyed()) OnDeactive();
}

bool PopupController::isDimmed() const {
    return m_Animator && m_Animator->IsEnabled() && !m_IsDimLeaving;
}

void PopupController::CheckPopupFinished() {
    if (!m_Popup.empty() || !m_Animator || !m_Animator->IsEnabled()) return;
    m_IsDimLeaving = true;
    m_Animator->SetTrigger(MetaData::k_Hash_Active);
}

void PopupController::OnDeactive() {
    m_IsDimLeaving = false;
    m_Image->SetEnabled(false);
    m_Animator->SetEnabled(false);
}
