/*
 * Connects the game to the offerwall service, reports funnel events, shows placements and turns
 * wall currency into mail. The answer to a placement request arrives in OnContent, which shows the
 * content, repeats the request or moves on to the next placement. A reported balance runs through
 * OnBalance, StartSpendCurrency and OnSpent, with SpendCurrencyValue holding the amount in flight
 * and isSpendPending keeping further balance reports from starting another spend.
 */
#include "game/ads/OfferwallManager.h"

#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"

DEFINE_COMPONENT(OfferwallManager)

namespace {

constexpr double k_LoadingSeconds = 10;

OfferwallService& Service() {
    return *Services::Instance().offerwall;
}

// Depends on the declaration order of OfferwallPlacement: whatever is declared from test_offerwall
// onwards counts as a wall and is requested again when the service has nothing.
bool IsWall(OfferwallPlacement type) {
    return type >= OfferwallPlacement::test_offerwall;
}

}  // namespace

void OfferwallManager::Init() {
    if (std::exchange(m_isValidated, true)) return;
    if (!Service().isConnected()) Connect(false);
    Object().KeepAcrossScenes();
}

void OfferwallManager::SendFunnel(FunnelType type, bool sendCondition) {
    if (sendCondition && !NameOf(type).empty()) SendFunnel(NameOf(type));
}

void OfferwallManager::SendFunnel(std::string_view text) {
    if (isValidated() && Instance().EnsureConnected()) Service().TrackEvent(std::string(text), 0);
}

void OfferwallManager::RequestPlacement(PlacementType type) {
    // None has an empty name, so a chain of fallback placements that has run out ends here. The
    // connection is checked last because that check may start a connection.
    if (NameOf(type).empty() || !isValidated() || !Instance().EnsureConnected()) return;
    OfferwallManager* manager = &Instance();
    const auto onContent = [manager, type](OfferwallService::Content content) { manager->OnContent(type, content); };
    Service().RequestContent(std::string(NameOf(type)), Handler<OfferwallService::Content>(manager, onContent));
}

void OfferwallManager::SetUserZEZUzoz(const std::string& code) {
    if (isValidated()) Service().SetUserId(code);
}

void OfferwallManager::ShowOfferwall(PlacementType type) {
    if (Save().isPossibleAddMail() != SaveData::MailBoxCode::ok) {
        Notice(ToGameText("MailBoxSizeNotice"));
        return;
    }
    // An earlier spinner routine left running would hide the new spinner when its own 10 seconds
    // are over.
    m_Loading.Stop();
    m_Loading = StartRoutine(LoadingCoro());
    RequestPlacement(type);
}

void OfferwallManager::GetCurrencyBalance() {
    Service().GetBalance(Handler<std::optional<int>>(this, &OfferwallManager::OnBalance));
}

void OfferwallManager::AwardCurrency(int amount) {
    Service().Award(amount, Handler<bool>(this, &OfferwallManager::GetCurrencyBalance));
}

void OfferwallManager::StartSpendCurrency(int value) {
    SpendCurrencyValue = value;
    // This ends the spend cycle. A balance of 50 is spent and mailed, EndSpendCurrency asks again,
    // and the 0 then reported stops here.
    if (value <= 0) return;
    isSpendPending = true;
    Service().Spend(value, Handler<bool>(this, &OfferwallManager::OnSpent));
}

void OfferwallManager::EndSpendCurrency() {
    SpendCurrencyValue = 0;
    // Cleared before the balance is asked for, since OnBalance starts no spend while the flag is
    // set.
    isSpendPending = false;
    GetCurrencyBalance();
}

void OfferwallManager::AfterSpendCurrency(const std::string& rewardType) const {
    EventManager::Instance().onOfferwallSpend.Raise(rewardType);
}

void OfferwallManager::NoticeBalance() const {
    Notice(ToGameText("OfferwallNotice"));
}

void OfferwallManager::Notice(const std::string& text) const {
    if (GlobalUI::hasInstance()) GlobalUI::Instance().ShowCommonToast(text);
}

void OfferwallManager::OnEnabled() {
    Service().onCurrencyEarned = Callback(this, &OfferwallManager::GetCurrencyBalance);
    StartRoutine(AskBalanceOnceLoadedCoro());
}

void OfferwallManager::OnDisabled() {
    if (Services::hasInstance()) Service().onCurrencyEarned = nullptr;
}

bool OfferwallManager::EnsureConnected() {
    if (Service().isConnected()) return true;
    Connect(true);
    return false;
}

void OfferwallManager::Connect(bool isReconnect) {
    // A call during a running attempt is dropped before it can change m_isReconnect, so the flag
    // keeps describing the attempt in progress.
    if (std::exchange(m_IsConnecting, true)) return;
    m_isReconnect = isReconnect;
    Service().Connect(Services::Instance().settings.ads.offerwallKey,
                      Handler<bool>(this, &OfferwallManager::OnConnected));
}

void OfferwallManager::OnConnected(bool succeeded) {
    m_IsConnecting = false;
    // The launch event and placement belong to the connection started by Init; one started by
    // EnsureConnected sends neither.
    if (!succeeded || m_isReconnect) return;
    SendFunnel(FunnelType::AppLaunch);
    RequestPlacement(PlacementType::AppLaunch);
}

void OfferwallManager::OnContent(PlacementType type, OfferwallService::Content content) {
    if (content == OfferwallService::Content::Ready) {
        // The routine is stopped as well as the spinner hidden, or its timeout would later hide a
        // spinner that someone else has shown.
        m_Loading.Stop();
        GlobalUI::Instance().HideCommonLoadingUI();
        Service().ShowContent(std::string(NameOf(type)), Callback(this, [this, type] {
                                  RequestNextPlacement(type);
                                  GetCurrencyBalance();
                              }));
    } else if (content == OfferwallService::Content::Nothing && IsWall(type)) {
        RequestPlacement(type);
    } else {
        RequestNextPlacement(type);
    }
}

void OfferwallManager::RequestNextPlacement(PlacementType type) {
    RequestPlacement(NextPlacementAfter(type));
}

// A missing balance keeps the last known one. A report during a spend only updates
// OfferwallBalance, and the request made by EndSpendCurrency picks up what was earned meanwhile.
void OfferwallManager::OnBalance(std::optional<int> balance) {
    if (!balance) return;
    OfferwallBalance = *balance;
    // Paying into a save that is not loaded would write its empty sections over the stored ones.
    if (!isSpendPending && Save().isLoaded()) StartSpendCurrency(*balance);
}

void OfferwallManager::OnSpent(bool succeeded) {
    if (succeeded) {
        // The amount has to be read before EndSpendCurrency resets it to 0.
        Save().AddMail("OfferwallReward", "Rodad", SpendCurrencyValue);
        Save().SaveCore();
        NoticeBalance();
    }
    EndSpendCurrency();
}

Routine OfferwallManager::LoadingCoro() {
    GlobalUI::Instance().ShowCommonLoadingUI();
    co_await Seconds(k_LoadingSeconds);
    GlobalUI::Instance().HideCommonLoadingUI();
}

Routine OfferwallManager::AskBalanceOnceLoadedCoro() {
    // OnBalance spends nothing before the save is loaded, so asking earlier would not pay out.
    co_await Until([] { return Save().isLoaded(); });
    GetCurrencyBalance();
}
