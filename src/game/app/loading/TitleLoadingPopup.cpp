/*
 * Eases a progress bar towards a target that other code moves. `SetPercent` and
 * `ShowDownloadProgress` set the target, and `OnFrame` brings the shown value closer each frame
 * until the bar is full or the popup is hidden. A target below the shown value leaves the bar
 * where it is.
 */
#include "game/app/loading/TitleLoadingPopup.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/core/TextFormat.h"
#include "game/tables/GameData.h"
#include "game/text/LocalNumbers.h"

DEFINE_COMPONENT(TitleLoadingPopup)

namespace {
constexpr float k_Full = 100;
constexpr std::array k_LoadingTextSuffix{".", "..", "..."};
}  // namespace

void TitleLoadingPopup::Show(float initMaxPercent, bool isLoginMessage) {
    SetActive(true);
    progressSlider->SetRange(0, k_Full);
    SetValue(0);
    progressMessage->SetText({});
    m_LoaingPercentMax = initMaxPercent;
    m_IsUpdate = true;
    m_IsLoginMessage = isLoginMessage;
}

void TitleLoadingPopup::Hide() {
    m_IsUpdate = false;
    SetActive(false);
}

void TitleLoadingPopup::SetPercent(float percent) {
    if (percent == k_Full) {
        const float remaining = k_Full - progressSlider->Value();
        if (remaining <= 0) return SetValue(k_Full);
        // Arrives in about half a second; never so slowly that it would stop short.
        loadingSpeed = std::max(std::trunc(2 * remaining), 1.0f);
    }
    m_LoaingPercentMax = percent;
}

void TitleLoadingPopup::ShowDownloadProgress() {
    const int total = AssetBundleLoader::totalDownloadCount;
    if (total == 0) return;
    // Counts the file in progress: 3 done of 10 shows 4 of 10 and aims at 40 percent. The minimum
    // keeps 10 done from showing 11.
    const int shown = std::min(total, AssetBundleLoader::downloadedCount + 1);
    SetPercent(static_cast<float>(shown) / static_cast<float>(total) * k_Full);
    progressMessage->SetText(Format(GameData::Instance().GetText("Title_Download"), shown, total));
}

void TitleLoadingPopup::OnFrame() {
    if (!m_IsUpdate) return;
    const float value = progressSlider->Value();
    // The rest of this frame still runs, so the login message is refreshed once more after the bar
    // has filled.
    if (value >= k_Full) m_IsUpdate = false;
    if (m_IsLoginMessage) {
        // At the default 0.01 the dots change every 100 frames: frame 250 gives step 2, hence
        // three dots.
        const auto step = static_cast<size_t>(messageSpeed * static_cast<float>(Time::Frame()));
        progressMessage->SetText(GameData::Instance().GetText("Title_LoggingIn") +
                                 k_LoadingTextSuffix[step % k_LoadingTextSuffix.size()]);
    }
    if (value < m_LoaingPercentMax)
        SetValue(MoveTowards(value, m_LoaingPercentMax, loadingSpeed * Time::UnscaledDelta()));
}

void TitleLoadingPopup::SetValue(float percent) {
    progressSlider->SetValue(percent);
    progressPercent->SetText(LocalNumbers::Percent(percent, 0));
}
