#pragma once

#include "game/platform/screens/ServiceScreen.h"

class Slider;
class Text;

/// Plays the house ad and counts down to its reward. It confirms itself at the end; closing it earlier cancels.
class HouseAdScreen : public ServiceScreen {
public:
    /// In real seconds.
    float duration = 6;
    Ref<Text> countdownText;
    Ref<Slider> progressBar;

    COMPONENT(HouseAdScreen, ServiceScreen, FIELDS(duration, countdownText, progressBar))

protected:
    void OnFrame() override;

private:
    float m_Elapsed = 0;
};
