#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "game/ui/PopupInfo.h"

class Animator;
class Image;

/// One layer of popups: shows those below it one at a time, first come first served, over a dimmed background.
/// It shows nothing until `Init` has run.
class PopupController : public Component {
public:
    bool usePopupDelay = true;

    void Init();
    /// Runs `Init` on every layer on and below the object, hidden ones included.
    static void InitAllBelow(const SceneObject& root);
    /// Forgets what is queued or timed; a popup on screen stays.
    void ClearAllPopup();

    void AddPopup(PopupInfo popupInfo);
    /// Adds the request after that many game seconds.
    void AddTimerPopup(PopupInfo popupInfo, float remainTime);
    void StopTimerPopups() { StopAllRoutines(); }
    /// The requests not yet shown.
    int GetPopupCount() const { return static_cast<int>(m_Popup.size()); }
    /// A request is due to open as soon as its delay is over, or as soon as the layer is drawn.
    bool isOpening() const { return m_IsInDelay; }
    /// The dim is up, and not on its way out.
    bool isDimmed() const;

    /// A popup has begun to close.
    void CheckPopupFinished();
    /// A popup has finished closing.
    void CheckNextPopup();
    /// The dim has faded out.
    void OnDeactive();

    COMPONENT(PopupController, Component, FIELDS(usePopupDelay), ACTIONS(OnDeactive))

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void OpenPopup();
    Routine TimerPopupCoro(PopupInfo popupInfo, float remainTime);

    std::deque<PopupInfo> m_Popup;
    Ref<Image> m_Image;
    Ref<Animator> m_Animator;
    bool m_CanPopup = false;
    bool m_IsInDelay = false;
    bool m_IsDimLeaving = false;
    float m_RemainDelayTime = 0;
};
