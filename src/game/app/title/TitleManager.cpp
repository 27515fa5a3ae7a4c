/*
 * Leads the player from the title into the battle. `OnStarted` fades in and signs in to the game
 * services, whose answer enables the tap. The tap starts the platform login, and its success
 * starts `AssetBundleDownStart`, which fetches the manifest, the tables, the save and the dialogue
 * sounds in that order. `DownloadRemainingBundles` then either waits for the other bundles or lets
 * them load while the sprites are fetched and the scene changes. The tap stays disabled while a
 * login runs, so only one is under way at a time.
 */
#include "game/app/title/TitleManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/OfferwallManager.h"
#include "game/ads/RewardedAdAdapter.h"
#include "game/app/BuildUtils.h"
#include "game/app/GameBase.h"
#include "game/app/SceneLoader.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/app/bundles/AssetBundleSprites.h"
#include "game/app/bundles/DownloadAssetBundleSprites.h"
#include "game/app/bundles/TableLoader.h"
#include "game/app/loading/TitleLoadingPopup.h"
#include "game/app/title/TitleBgmPlayerPrefs.h"
#include "game/audio/SoundManager.h"
#include "game/platform/PlatformManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/telemetry/AttributionManager.h"
#include "game/text/LanguageUtils.h"
#include "game/tutorial/DialogueSoundManager.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/content/BundleCache.h"
#include "services/game_service/GameService.h"

DEFINE_COMPONENT(TitleManager)

namespace {
/// A cache smaller than this is taken to be a fresh install's.
constexpr std::uintmax_t k_SeededCacheBytes = 7u << 20;
constexpr int k_LoginTimedOut = 10008;
constexpr int k_AgreementCancelled = 99001;

void ShowDataError() {
    const GameData& data = GameData::Instance();
    GlobalUI::Instance().ShowCommonNoticePopup(
        data.GetText(MetaData::k_TextID_Error), data.GetText(MetaData::k_TextID_DataError),
        data.GetText(MetaData::k_TextID_Ok), &GameBase::RestartGame, &GameBase::RestartGame);
}

/// False, with a notice that leads back to the title, when they cannot be had.
bool ParseTables() {
    // Tells two failures apart: a bundle that is not loaded gives the download error, a loaded one
    // that does not parse gives the data error with its restart.
    const bool wasFetched = AssetBundleLoader::IsLoaded(MetaData::k_GameDataAssetBundleFileName);
    if (wasFetched && TableLoader::ParseData()) return true;
    wasFetched ? ShowDataError() : AssetBundleLoader::ShowDownloadError();
    return false;
}
}  // namespace

void TitleManager::OnCreated() {
    // The title has words of its own, so it cannot wait for the tap to read them.
    TableLoader::ParseBootTexts();
    PlatformManager::Instance().Init();
    RewardedAdAdapter::Instance().Init();
    AppOpenAdManager::Instance().Init(expiredCheckMinutes);
}

void TitleManager::OnStarted() {
    OfferwallManager::Instance().Init();
    AttributionManager::Instance().Init();
    // The tap stays off until `OnGameServicesLoginResult` turns it on.
    SetButtonInteractableAndTapText(false);
    ratingImage->SetActive(LanguageUtils::GetLanguage() == SystemLanguage::Korean);
    const std::string userCode = PlatformManager::Instance().platform->userPublicKey();
    if (!userCode.empty()) userCodeText->SetText("ZEZUzoz: " + userCode);
    if (TitleBgmPlayerPrefs::titleBgmOn()) PlayTitleMusic();
    // Sign-in is handed over as the callback of the fade, not called directly here.
    SceneLoader::Instance().FadeIn({this, &TitleManager::SignInToGameServices});
}

void TitleManager::OnFrame() {
    // In download mode the loader's counters are polled every frame. In login mode the percentage
    // comes from the callback given in `OnClick`, so the counters must not overwrite it.
    if (titleLoadingPopup->IsActive() && !titleLoadingPopup->isLoginMessage())
        titleLoadingPopup->ShowDownloadProgress();
}

// Undoes both event registrations of `SignInToGameServices`, so a later sign-in event no longer
// calls this title.
void TitleManager::OnDisabled() {
    GameService& service = *Services::Instance().gameService;
    service.onSignInSucceeded.RemoveAllOf(this);
    service.onSignInFailed.RemoveAllOf(this);
}

void TitleManager::PlayTitleMusic() const {
    SoundManager::StopAll();
    SoundManager::PlayMusic(titleClip, volume, true, true, 0, SoundManager::k_DefaultFadeOutSeconds,
                            SameClipPlayType::MultiPlay);
}

void TitleManager::SignInToGameServices() {
    const Callback onResult{this, &TitleManager::OnGameServicesLoginResult};
    GameService& service = *Services::Instance().gameService;
    service.onSignInSucceeded.Add(onResult);
    service.onSignInFailed.Add(onResult);
    GlobalUI::Instance().ShowCommonLoadingUI();
    service.ManagedSignIn(onResult);
}

// Serves success and failure alike, so a failed sign-in to the game services still lets the player
// tap and go on to the platform login.
void TitleManager::OnGameServicesLoginResult() {
    GlobalUI::Instance().HideCommonLoadingUI();
    startButton->onClick.Add(this, &TitleManager::OnClick);
    SetButtonInteractableAndTapText(true);
}

void TitleManager::SetButtonInteractableAndTapText(bool value) {
    startButton->SetInteractable(value);
    tapText->SetActive(value);
}

void TitleManager::OnClick() {
    OfferwallManager::SendFunnel(OfferwallFunnel::Tap_Screen);
    // Comes before the login starts, so that a second tap cannot start another one.
    SetButtonInteractableAndTapText(false);
    // The bar heads for 50 on its own until the login reports a percentage. The `true` also keeps
    // `OnFrame` from showing download progress.
    titleLoadingPopup->Show(50, true);
    PlatformManager::Instance().Run(
        {this, &TitleManager::OnLoginSucceeded},
        {this, [this](const std::string& percent) { titleLoadingPopup->SetPercent(Parse<float>(percent)); }},
        {this, &TitleManager::OnLoginFailed});
    if (TitleBgmPlayerPrefs::titleSoundOn()) SoundManager::PlayUISound(clickClip);
}

void TitleManager::OnLoginSucceeded() {
    titleLoadingPopup->Hide();
    StartRoutine(AssetBundleDownStart());
}

void TitleManager::OnLoginFailed(int errorCode, std::string errorMessage) {
    titleLoadingPopup->Hide();
    // These two codes get a fixed text in place of the one passed in. The code is appended below,
    // as in "Network connection timed out.(10008)".
    if (errorCode == k_LoginTimedOut) errorMessage = "Network connection timed out.";
    if (errorCode == k_AgreementCancelled) errorMessage = "Cancellation of user agreement.";
    // The click handler is still bound after a failed login, so enabling the button is enough for
    // another try.
    const Callback tryAgain{this, [this] { SetButtonInteractableAndTapText(true); }};
    GlobalUI::Instance().ShowCommonNoticePopup("Error", fmt::format("{}({})", errorMessage, errorCode), "OK", tryAgain,
                                               tryAgain);
}

// Runs the stages that must follow one another after the login. Each early exit has to hide the
// loading overlay shown at the start, since nothing later in the routine would.
Routine TitleManager::AssetBundleDownStart() {
    // The login is done, so the button loses the handler that `OnGameServicesLoginResult` gave it.
    startButton->onClick.Remove(this, &TitleManager::OnClick);
    GameBase::Instance().Init();
    AssetBundleLoader::Init();
    GlobalUI::Instance().ShowCommonLoadingUI();

    co_await FetchManifest();
    // Nothing below can work without a manifest, and a lack of space ends the start here as well.
    if (!AssetBundleLoader::isManifestLoaded() || AssetBundleLoader::isShortOfSpace()) {
        co_return GlobalUI::Instance().HideCommonLoadingUI();
    }
    AssetBundleLoader::UnloadAllLoadedAssetBundle();
    co_await NextFrame();
    co_await NextFrame();

    AssetBundleLoader::RemoveOldCaches();
    GameData::Instance().InitData();
    co_await AssetBundleLoader::DownloadGameData();
    // The `||` fixes the order: the save is loaded only once the tables have parsed, and a failed
    // parse skips it.
    if (!ParseTables() || !GameBase::Instance().LoadSavedData()) co_return GlobalUI::Instance().HideCommonLoadingUI();
    DialogueSoundManager::Instance().Init();
    co_await AssetBundleLoader::DownloadDialogueSoundData();
    // Has to follow the download awaited above, which fetches the data for it.
    DialogueSoundManager::Instance().LoadSoundData();

    GlobalUI::Instance().HideCommonLoadingUI();
    if (BuildUtils::IsAppUpdated()) {
        // Set and saved before `DownloadRemainingBundles`, which reads this flag to decide whether
        // the player waits for the bundles.
        Save().SetForceAssetBundleDown(true);
        Save().SaveGameInfo();
    }
    // Not awaited, so the downloads start right away. The ad manager comes in again in
    // `GotoInGame`, which hands it the scene change.
    AppOpenAdManager::Instance().ShowOpenTitle();
    DownloadRemainingBundles();
}

Routine TitleManager::FetchManifest() {
    // The limit is 7 * 1,048,576 = 7,340,032 bytes. Below it the cache is first filled from the
    // streaming bundles, which needs a manifest of its own; the manifest download after this block
    // then runs on both paths.
    if (Services::Instance().bundleCache->spaceOccupied() < k_SeededCacheBytes) {
        co_await AssetBundleLoader::DownloadManifest(true);
        co_await AssetBundleLoader::LoadStreamingAssetBundleForCache();
        BuildUtils::UpdatePlayBuildNumber();
    }
    co_await AssetBundleLoader::DownloadManifest(false);
}

void TitleManager::DownloadRemainingBundles() {
    // The common last leg: it closes the popup, loads the sprites and then enters the battle.
    const Callback goOn{this, [this] {
                            titleLoadingPopup->Hide();
                            StartRoutine(LoadAssetBundleSprites(&GotoInGame));
                        }};
    if (Save().forceAssetBundleDown()) {
        // The forced path passes `goOn` along as the callback of the download, so the battle waits
        // for it.
        GameBase::Instance().DownloadAssetBundles(goOn);
        // The popup is shown only when there is something to fetch. The `false` makes `OnFrame`
        // feed it from the loader's counters.
        if (AssetBundleLoader::totalDownloadCount > 0) titleLoadingPopup->Show(5, false);
    } else {
        // Here the download gets no callback, and `goOn` runs at once without waiting for it.
        GameBase::Instance().DownloadAssetBundles();
        goOn();
    }
}

// Calls back only after both sets of sprites have been awaited, one after the other.
Routine TitleManager::LoadAssetBundleSprites(Callback loadFinished) {
    co_await AssetBundleSprites::DownloadSprites();
    co_await DownloadAssetBundleSprites::DownloadCachedSprites();
    loadFinished();
}

void TitleManager::GotoInGame() {
    AppOpenAdManager::Instance().WaitNextGotoInGame([] {
        GlobalUI::Instance().ShowCommonLoadingUI();
        SceneLoader::Instance().GotoInGame();
    });
}
