#pragma once

#include <optional>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"
#include "game/ui/PopupInfo.h"

class Animator;
class Button;
class PopupController;

/// The base of every popup. It hides itself when it is created, is shown by its layer for one request at a time, and
/// closes through its buttons, the back key or code. While it closes it swallows the pointer, so nothing pays twice.
class BasePopup : public Component {
public:
    /// The theme's sounds, unless markup names others or "none".
    Asset<SoundClip> openClip;
    Asset<SoundClip> closeClip;
    /// While it is shown, the back key cancels too.
    Ref<Button> cancelButton;
    Ref<Button> okButton;
    bool useAnimation = true;

    BasePopup();

    /// Queues a request for this popup on its layer.
    void Enqueue(std::vector<std::string> paramArray = {}, Callback okCallback = {}, Callback cancelCallback = {});

    /// Shows the popup for one request. An override calls this, then fills itself from the parameters.
    virtual void Init(const PopupInfo& popupInfo);
    virtual void CancelEvent();
    virtual void OkEvent();
    virtual void SetBackKeyEvent();
    virtual void CancelBackKeyEvent();
    /// The end of closing: hides the popup and lets its layer go on.
    virtual void OnDeactive();
    void ClosePopup();

    Ref<PopupController> popupController();
    /// The popups on screen, opening and closing ones included, in the order they opened.
    static std::vector<Ref<BasePopup>> AllShown();
    /// Whether any popup but that one is on screen.
    static bool IsAnyShown(const BasePopup* except = nullptr);
    /// The frames of the popups on screen, as if they had finished opening: what no notice should cover.
    static std::vector<Rect> ShownFrames();
    /// This popup's frame on the screen, as if it had finished opening; none for a popup without one.
    std::optional<Rect> FrameRect() const;
    /// On screen with a finger on it, or touched a moment ago: whatever would close it had better wait.
    bool IsInUse() const;
    /// During the close animation after a cancel; a confirmed popup does not count.
    bool isPopupClosing() const { return IsActive() && m_CancelEventCalledCount > 0; }

    COMPONENT(BasePopup, Component, FIELDS(openClip, closeClip, useAnimation), OPTIONAL(cancelButton, okButton),
              ACTIONS(OkEvent, CancelEvent, ClosePopup, OnDeactive), NEEDS(Widget))

protected:
    /// An override must call this.
    void OnCreated() override;
    /// An override must call this.
    void OnDisabled() override;

    Ref<Animator> m_Animator;
    Callback m_OkCallback;
    Callback m_CancelCallback;
    /// Since the last `Init`. A follow-up to cancelling runs only while this is 1 and the popup is still active.
    int m_CancelEventCalledCount = 0;

private:
    Ref<PopupController> m_PopupController;
};
