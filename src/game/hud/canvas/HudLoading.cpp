/*
 * Shows download progress, screen fades and the loading screen. A forced download uses the title
 * popup and holds a callback until all is there, while a background one shows a small progress
 * display. UpdateDownloadProgress drives whichever is up and has to be called as the counts
 * change.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Group.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/app/loading/LoadingScreen.h"
#include "game/app/loading/TitleLoadingPopup.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"

namespace {

constexpr float k_FirstPercent = 5;

// With nothing to download, 0 of 0 counts as done, so ShowForceDownload calls back at once.
bool IsEverythingDownloaded() {
    return AssetBundleLoader::downloadedCount >= AssetBundleLoader::totalDownloadCount;
}

}  // namespace

void MainCanvasManager::ShowForceDownload(Callback callback) {
    if (IsEverythingDownloaded()) return callback();
    m_DownloadCompleteCallback = std::move(callback);
    titleLoadingPopup->Show(k_FirstPercent, false);
}

void MainCanvasManager::ShowBackgroundDownload() {
    backgroundDownloadProgress->Show(k_FirstPercent, false);
}

void MainCanvasManager::UpdateDownloadProgress() {
    if (titleLoadingPopup->IsActive()) {
        // The title popup takes precedence, and the background display is hidden so that progress
        // is not shown twice.
        backgroundDownloadProgress->Hide();
        titleLoadingPopup->ShowDownloadProgress();
        if (IsEverythingDownloaded()) {
            titleLoadingPopup->Hide();
            // The member is emptied before the call, so the callback runs once and may itself
            // store a new one through ShowForceDownload.
            std::exchange(m_DownloadCompleteCallback, nullptr)();
        }
    } else if (backgroundDownloadProgress->IsActive()) {
        backgroundDownloadProgress->ShowDownloadProgress();
        if (IsEverythingDownloaded()) backgroundDownloadProgress->Hide();
    }
}

void MainCanvasManager::FadeOut() {
    fadeInOut->SetActive(true);
    fadeInOut->SetTrigger(MetaData::k_Hash_Active);
}

void MainCanvasManager::FadeIn() {
    fadeInOut->SetActive(true);
    fadeInOut->SetTrigger(MetaData::k_Hash_Idle);
}

// The HUD takes no input from here until LoadComplete, so each start needs its completion.
void MainCanvasManager::LoadStart() {
    SetBlocksRaycasts(false);
    loadingScreen->LoadStart();
}

void MainCanvasManager::LoadComplete() {
    SetBlocksRaycasts(true);
    loadingScreen->LoadComplete();
}

void MainCanvasManager::SetBlocksRaycasts(bool value) {
    m_CanvasGroup->blocksInput = value;
}
