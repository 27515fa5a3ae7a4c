#pragma once

#include "engine/scene/Component.h"

class Slider;
class Text;

/// A progress bar that eases towards its target, for the login and for downloads.
class TitleLoadingPopup : public Component {
public:
    Ref<Slider> progressSlider;
    Ref<Text> progressPercent;
    Ref<Text> progressMessage;
    /// Percent a real second.
    float loadingSpeed = 50;
    /// Changes of the dots a frame.
    float messageSpeed = 0.01f;

    void Show(float initMaxPercent, bool isLoginMessage);
    void Hide();
    void SetPercent(float percent);
    /// Takes target and message from the bundle loader's counters.
    void ShowDownloadProgress();
    bool isLoginMessage() const { return m_IsLoginMessage; }

    COMPONENT(TitleLoadingPopup, Component,
              FIELDS(progressSlider, progressPercent, progressMessage, loadingSpeed, messageSpeed))

protected:
    void OnFrame() override;

private:
    void SetValue(float percent);

    float m_LoaingPercentMax = 20;
    bool m_IsUpdate = false;
    bool m_IsLoginMessage = false;
};
