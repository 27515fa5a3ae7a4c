#include "game/ui/BasePopup.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/app/ApplicationManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/MetaData.h"
#include "game/ui/PopupController.h"

DEFINE_COMPONENT(BasePopup)

namespace {
/// How long after the last touch a popup still counts as in use: the pause between two taps on a buy button.
constexpr double k_InUseSeconds = 1.5;

/// Every popup that has been shown and has not finished closing since.
std::vector<Ref<BasePopup>>& Shown() {
    static std::vector<Ref<BasePopup>> shown;
    return shown;
}
}  // namespace

std::vector<Ref<BasePopup>> BasePopup::AllShown() {
    std::erase_if(Shown(), [](const Ref<BasePopup>& popup) { return !popup; });
    std::vector<Ref<BasePopup>> shown;
    std::ranges::copy_if(Shown(), std::back_inserter(shown),
                         [](const auto& popup) { return Canvas::IsDrawn(popup->Object()); });
    return shown;
}

std::vector<Rect> BasePopup::ShownFrames() {
    std::vector<Rect> frames;
    for (const Ref<BasePopup>& popup : AllShown()) {
        if (const std::optional<Rect> frame = popup->FrameRect()) frames.push_back(*frame);
    }
    return frames;
}

std::optional<Rect> BasePopup::FrameRect() const {
    const Ref<SceneObject> frame = Object().FindDescendant("Frame", Search::Active);
    Widget* widget = frame ? Widget::Of(*frame) : nullptr;
    if (!widget) return std::nullopt;
    // The open animation slides and scales the frame, about a pivot that need not be its middle: where it will rest is
    // measured without that pose, so that what keeps clear of it does so from its first frame on.
    const Pose pose = frame->AnimatedPose();
    frame->SetAnimatedPose({});
    const Rect resting = widget->ScreenRect();
    frame->SetAnimatedPose(pose);
    return resting;
}

bool BasePopup::IsAnyShown(const BasePopup* except) {
    return std::ranges::any_of(AllShown(), [except](const Ref<BasePopup>& popup) { return popup.Get() != except; });
}

BasePopup::BasePopup()
    : openClip(Assets::Find<SoundClip>("UIPopupOpen")), closeClip(Assets::Find<SoundClip>("UIPopupClose")) {}

void BasePopup::OnCreated() {
    SetActive(false);
    m_Animator = Get<Animator>();
    if (okButton) okButton->onClick.Add(this, &BasePopup::OkEvent);
    if (cancelButton) cancelButton->onClick.Add(this, &BasePopup::CancelEvent);
}

Ref<PopupController> BasePopup::popupController() {
    if (!m_PopupController) m_PopupController = Object().GetInParents<PopupController>();
    return m_PopupController;
}

void BasePopup::Enqueue(std::vector<std::string> paramArray, Callback okCallback, Callback cancelCallback) {
    popupController()->AddPopup({this, std::move(paramArray), std::move(okCallback), std::move(cancelCallback)});
}

void BasePopup::Init(const PopupInfo& popupInfo) {
    SetActive(true);
    // A first activation hides the popup again.
    if (!IsActive()) SetActive(true);
    Get<Widget>()->swallowsInput = false;
    if (useAnimation && m_Animator) {
        m_Animator->ResetTrigger(MetaData::k_Hash_Active);
        m_Animator->SetTrigger(MetaData::k_Hash_Idle);
    }
    m_OkCallback = popupInfo.okCallback;
    m_CancelCallback = popupInfo.cancelCallback;
    m_CancelEventCalledCount = 0;
    if (std::ranges::count(Shown(), Ref<BasePopup>(this)) == 0) Shown().push_back(this);
    SetBackKeyEvent();
    if (openClip) SoundManager::PlaySound(openClip);
}

void BasePopup::OkEvent() {
    m_OkCallback();
    ClosePopup();
}

void BasePopup::CancelEvent() {
    if (!IsActiveInHierarchy()) return;
    m_CancelCallback();
    ++m_CancelEventCalledCount;
    ClosePopup();
}

bool BasePopup::IsInUse() const {
    return IsActiveInHierarchy() && !Get<Widget>()->swallowsInput && Input::IsUsing(Object(), k_InUseSeconds);
}

void BasePopup::ClosePopup() {
    if (!IsActiveInHierarchy()) return;
    Get<Widget>()->swallowsInput = true;
    // A finger still on the popup would otherwise go on into whatever lies behind it.
    if (Input::IsUsing(Object(), 0)) Input::SwallowPresses();
    if (closeClip) SoundManager::PlaySound(closeClip);
    CancelBackKeyEvent();
    if (popupController()) popupController()->CheckPopupFinished();
    if (useAnimation && m_Animator) {
        m_Animator->SetTrigger(MetaData::k_Hash_Active);
    } else {
        OnDeactive();
    }
}

void BasePopup::OnDisabled() {
    // A screen hidden under a popup that is fading out rewinds its animation, whose end would never come to close it.
    const bool isClosing = IsActive() && Get<Widget>()->swallowsInput;
    if (isClosing && !Object().IsBeingDestroyed()) OnDeactive();
}

void BasePopup::OnDeactive() {
    std::erase(Shown(), Ref<BasePopup>(this));
    SetActive(false);
    Get<Widget>()->swallowsInput = false;
    if (popupController()) popupController()->CheckNextPopup();
}

void BasePopup::SetBackKeyEvent() {
    if (cancelButton && cancelButton->IsActive())
        ApplicationManager::Instance().SetBackKeyEvent({this, &BasePopup::CancelEvent});
}

void BasePopup::CancelBackKeyEvent() {
    // Also when the button was hidden in the meantime: a handler left behind would swallow the key for good.
    if (cancelButton) ApplicationManager::Instance().CancelBackKeyEvent({this, &BasePopup::CancelEvent});
}
