/*
 * Adds up unscaled frame time, shows it as progress and countdown, and confirms the screen once
 * the sum fills the duration.
 */
#include "game/platform/screens/HouseAdScreen.h"

#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"

DEFINE_COMPONENT(HouseAdScreen)

void HouseAdScreen::OnFrame() {
    if (m_Elapsed >= duration || isPopupClosing()) return;
    m_Elapsed += Time::UnscaledDelta();
    progressBar->SetValue(m_Elapsed / duration);
    // Rounded up and held at one: 5.2 seconds left read 6.
    countdownText->SetText(
        FormatGameText("HouseAd_Countdown", std::max(1, static_cast<int>(std::ceil(duration - m_Elapsed)))));
    if (m_Elapsed >= duration) OkEvent();
}
