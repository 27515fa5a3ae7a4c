/*
 * Registers debug entries for the offerwall, test mails, native ads and the billboard, and shows
 * the platform's account codes. The offerwall entries come in two kinds: some call
 * `OfferwallManager`, while the local ones change the balance in the save directly and need no
 * answer from a service. Values on display are read through callbacks, so they follow the current
 * state and have a fallback while a manager does not exist yet.
 */
#include "engine/core/OptionRegistry.h"
#include "game/ads/NativeAdManager.h"
#include "game/ads/OfferwallManager.h"
#include "game/ads/billboard/BillboardAdData.h"
#include "game/app/debug/DebugOptions.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/PlatformManager.h"
#include "game/state/SaveData.h"
#include "game/ui/GlobalUI.h"
#include "services/support/SecretMask.h"

using namespace debug_entry;

namespace {
constexpr int k_LocalAward = 10;
constexpr auto k_TestRewardType = "test";
constexpr auto k_TestMailTitle = "Test";
constexpr int k_TestMailValue = 10;

// Null while there is no manager or it holds no platform, so callers test it first. The manager
// keeps ownership; the pointer is meant for use at once, not for keeping.
const PlatformBase* Platform() {
    return PlatformManager::hasInstance() ? PlatformManager::Instance().platform.get() : nullptr;
}

/// Adds to the offerwall balance that the save keeps, and shows the offerwall's notice of it.
void AwardLocally(int amount) {
    // The new balance is set and saved before the notice, so it is kept even when there is no
    // manager to show it.
    Save().SetBalance(Save().balance() + amount);
    Save().SaveWqzNet();
    if (OfferwallManager::hasInstance()) OfferwallManager::Instance().NoticeBalance();
}

void AddMail(OptionRegistry& registry, const std::string& name, std::string type) {
    // The text is moved into the callback, which then owns it for as long as the entry exists.
    // Each press adds one more mail worth 10.
    AddAction(registry, "Offerwall", name,
              [type = std::move(type)] { Save().AddMail(k_TestMailTitle, type, k_TestMailValue); });
}

void AddOfferwall(OptionRegistry& registry) {
    AddReadOnly(registry, "Offerwall", "offerwallbalance", [] {
        // This is the manager's own figure, or 0 without a manager. The local awards change the
        // balance in the save, which is a different value.
        return std::to_string(OfferwallManager::hasInstance() ? OfferwallManager::Instance().OfferwallBalance : 0);
    });
    // Captures nothing and fetches the manager at each press, so registering these entries does
    // not touch it.
    const auto wall = [] { return &OfferwallManager::Instance(); };
    AddAction(registry, "Offerwall", "CallOfferwall_Test",
              [wall] { wall()->ShowOfferwall(OfferwallManager::PlacementType::test_offerwall); });
    AddAction(registry, "Offerwall", "CallOfferwall_Shop",
              [wall] { wall()->ShowOfferwall(OfferwallManager::PlacementType::offerwall_Shop); });
    AddAction(registry, "Offerwall", "GetCurrencyBalance", [wall] { wall()->GetCurrencyBalance(); });
    AddAction(registry, "Offerwall", "SpendCurrency", [wall] { wall()->StartSpendCurrency(1); });
    AddAction(registry, "Offerwall", "AwardCurrency", [wall] { wall()->AwardCurrency(1); });
    AddAction(registry, "Offerwall", "Local_AwardCurrency", [] { AwardLocally(k_LocalAward); });
    AddNumber(registry, "Offerwall", "CustomAwardCurrency", DebugOptions::Current()->CustomAwardCurrency);
    // Reads the amount at the press, so a number changed in the field above counts at once.
    AddAction(registry, "Offerwall", "Local_CustomAwardCurrency",
              [] { AwardLocally(DebugOptions::Current()->CustomAwardCurrency); });
    AddAction(registry, "Offerwall", "Local_AfterSpendCurrency", [wall] {
        // Plays the end of a spending without starting one: the award lands in the save first,
        // then the manager runs its follow-up with the reward type "test".
        AwardLocally(k_LocalAward);
        wall()->AfterSpendCurrency(k_TestRewardType);
    });
    AddMail(registry, "AddMail_Rodad", MetaData::k_Rodad);
    AddMail(registry, "AddMail_Moonstone", "Moonstone");
    AddMail(registry, "AddMail_Powder", "Powder");
    // The label and the mail's type differ here: the mail carries "Time".
    AddMail(registry, "AddMail_TimeShard", "Time");
    AddMail(registry, "AddMail_Coin", "Coin");
    // Shows only the notice; the mailbox is neither filled nor checked.
    AddAction(registry, "Offerwall", "TestMailSizeNotice",
              [] { GlobalUI::Instance().ShowCommonToast(ToGameText("MailBoxSizeNotice")); });
    AddAction(registry, "Offerwall", "ClearMailBox", [] {
        Save().ClearMailBox();
        Save().SaveMailBox();
    });
}
}  // namespace

void DebugOptions::AddServices(OptionRegistry& registry) {
    // The serial number identifies the account to its platform: the panel shows only enough of it to tell two apart.
    AddReadOnly(registry, "Info", "QMSN", [] { return Platform() ? MaskSecret(Platform()->userPrivateKey()) : ""; });
    // Shown whole, unlike the serial number above, and empty until a platform exists.
    AddReadOnly(registry, "", "QMA_CODE", [] { return Platform() ? Platform()->userPublicKey() : ""; });
    AddAction(registry, "Ads-Native", "InitializeNativeAds", [] { NativeAdManager::Instance().LoadAds(); });
    AddOfferwall(registry);
    // Reads and writes the live value in `BillboardAdData`, with no copy in the debug options. The
    // panel's numbers are doubles and the field is a float, so a value is narrowed on writing and
    // may come back slightly rounded.
    registry.Add(
        {.category = "BILLBOARD",
         .name = "FallBackTimeout",
         .kind = Option::Kind::Number,
         .read = [] { return static_cast<double>(BillboardAdData::Instance().fallbackTimeout); },
         .write = [](double seconds) { BillboardAdData::Instance().fallbackTimeout = static_cast<float>(seconds); }});
}
