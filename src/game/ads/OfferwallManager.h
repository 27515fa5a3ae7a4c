#pragma once

#include "engine/scene/PrefabSingleton.h"
#include "game/ads/OfferwallTypes.h"
#include "services/ads/OfferwallService.h"

/// Tells the offerwall service where the player stands, shows whatever it has for that moment, and turns the currency
/// earned on its wall into mail. It lives for the whole run; before `Init` the static operations do nothing.
class OfferwallManager : public PrefabSingleton<OfferwallManager> {
public:
    using FunnelType = OfferwallFunnel;
    using PlacementType = OfferwallPlacement;

    void Init();

    // A call that finds the service disconnected is lost, and starts a new connection.

    static void SendFunnel(FunnelType type, bool sendCondition = true);
    static void SendFunnel(std::string_view text);
    static void RequestPlacement(PlacementType type);
    static void SetUserZEZUzoz(const std::string& code);

    // The moments of the game (OfferwallMoments.cpp)

    static void SendFunnelTutorial(std::string_view tutorialID);
    /// `stage` is the one just cleared.
    static void ClearStage(std::string_view cityID, int stage);
    static void RequestPlacementStageFail(std::string_view cityID, int stage);
    static void RequestPlacementBossClear(bool isTorvanax);
    static void RequestPlacementEnterCity(std::string_view cityID);

    /// Opens the wall behind the spinner, unless the mailbox is full.
    void ShowOfferwall(PlacementType type);

    /// Whatever balance is reported is spent at once, and arrives as mail.
    void GetCurrencyBalance();
    void AwardCurrency(int amount);
    void StartSpendCurrency(int value);
    void EndSpendCurrency();
    void AfterSpendCurrency(const std::string& rewardType) const;
    void NoticeBalance() const;
    void Notice(const std::string& text) const;

    /// As last reported.
    int OfferwallBalance = 0;

    COMPONENT(OfferwallManager, Component)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static bool isValidated() { return hasInstance() && Instance().m_isValidated; }
    /// The more general placement that follows a defeat placement; None for any other.
    static PlacementType NextPlacementAfter(PlacementType type);

    bool EnsureConnected();
    void Connect(bool isReconnect);
    void OnConnected(bool succeeded);
    void OnContent(PlacementType type, OfferwallService::Content content);
    void RequestNextPlacement(PlacementType type);
    void OnBalance(std::optional<int> balance);
    void OnSpent(bool succeeded);
    Routine LoadingCoro();
    Routine AskBalanceOnceLoadedCoro();

    bool m_isValidated = false;
    bool m_isReconnect = false;
    bool m_IsConnecting = false;
    bool isSpendPending = false;
    int SpendCurrencyValue = 0;
    RoutineHandle m_Loading;
};
