#pragma once

#include "services/ads/OfferwallService.h"
#include "services/support/Replies.h"

class Services;

/// A wall with no offers on it. Only the offerwall placements have content, and only `Award` raises the balance.
class LocalOfferwall : public OfferwallService {
public:
    explicit LocalOfferwall(Services& services) : m_Services(services) {}

    bool isConnected() const override { return m_IsConnected; }
    void Connect(const std::string& key, SuccessCallback onDone) override;
    void SetUserId(const std::string& userId) override { m_UserId = userId; }
    void TrackEvent(const std::string& name, int value) override;

    void RequestContent(const std::string& placement, std::function<void(Content)> onDone) override;
    void ShowContent(const std::string& placement, std::function<void()> onDismissed) override;

    void GetBalance(std::function<void(std::optional<int>)> onDone) override;
    void Spend(int amount, SuccessCallback onDone) override;
    void Award(int amount, SuccessCallback onDone) override;

private:
    Services& m_Services;
    std::string m_UserId;
    bool m_IsConnected = false;
    int m_Balance = 0;
    Replies m_Replies;
};
