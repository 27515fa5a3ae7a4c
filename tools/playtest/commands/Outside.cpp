// Reaches the ads and the pages of the local services without playing up to them.

#include "engine/assets/ShippedContent.h"
#include "engine/markup/Template.h"
#include "engine/scene/World.h"
#include "game/ads/AdPopup.h"
#include "game/ads/AdRewardPopup.h"
#include "game/ads/OfferwallManager.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/core/StringUtils.h"
#include "game/platform/PlatformManager.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/PopupController.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

// What OpenOffer's two watch callbacks grant: this for the first, k_Consolation for the second.
constexpr int k_FullReward = 20;
constexpr int k_Consolation = 2;

// The five parameters that both ad popups are queued with, in a fixed order: three texts, the
// reward's type and its amount. An amount of 20 ends the list with "Rodad", "20".
std::vector<std::string> PopupTexts(std::string_view descriptionID, int amount) {
    return {ToGameText("OfferwallReward"), ToGameText(descriptionID), ToGameText("Ok"), "Rodad",
            std::to_string(amount)};
}

// Queues the popup and grants nothing yet: the currency comes when the popup runs the callback.
// The amount is captured by value, as this call has long returned by then. Search::All is used
// because a popup still waiting to open may be inactive.
void Reward(int amount) {
    World::Find<AdRewardPopup>(Search::All)->Enqueue(PopupTexts("HouseAd_Slogan", amount), [amount] {
        LoadedSave().IncreaseRodad(amount);
    });
}

// The order matters: the test content is mounted before its template is asked for, and the popup
// controllers are started once the stage that holds them exists. `offer` looks for popups that
// this stage brings.
void OpenStage() {
    Assets::Mount(ShippedContent::OpenTestContent());
    const Ref<SceneObject> stage = Instantiate(Assets::Get<Template>("AdStage"));
    stage->Get<AdsController>()->Init();
    PopupController::InitAllBelow(*stage);
}

void OpenOffer() {
    const Ref<AdPopup> popup = World::Find<AdPopup>(Search::All);
    popup->Enqueue(PopupTexts("CancelWatchAds", k_FullReward));
    // Set before Open runs any frames, so both outcomes are covered by the time the offer can be
    // answered.
    popup->SetWatchedAdsCallback([] { Reward(k_FullReward); }, [] { Reward(k_Consolation); });
}

/// The game opens these pages under the spinner, which it hides when they close.
Callback HoldSpinner() {
    // Shows the spinner at once and returns the callback that hides it. As an argument it is
    // evaluated before the call it is passed to, so the spinner is up before the page opens.
    GlobalUI::Instance().ShowCommonLoadingUI();
    return [] { GlobalUI::Instance().HideCommonLoadingUI(); };
}

void Open(Playthrough& play, Arguments& arguments) {
    if (arguments.Accept("stage")) {
        OpenStage();
    } else if (arguments.Accept("offer")) {
        OpenOffer();
    } else if (arguments.Accept("offerwall")) {
        OfferwallManager::Instance().ShowOfferwall(OfferwallPlacement::offerwall_HQ);
    } else if (arguments.Accept("support")) {
        PlatformManager::Instance().ShowBasePlate(HoldSpinner());
    } else {
        arguments.Require("terms");
        PlatformManager::Instance().ShowWeb("Velqa", "/terms/60", HoldSpinner());
    }
    play.RunFrames();
}

const Command k_Open("outside", "stage | offer | offerwall | support | terms",
                     "Opens a page, or an ad offer on the stage that holds the ad popups and the cloud panel.", &Open);
const Value k_Downloading("bundles.downloading", [] { return AssetBundleLoader::IsAssetBundleDownProgressing(); });

}  // namespace
