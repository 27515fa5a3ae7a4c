#pragma once

#include "services/account/AccountService.h"
#include "services/support/Replies.h"

class Services;

/// An account that exists on this device only. It has no banners, and its pages are shown inside the game.
class GuestAccount : public AccountService {
public:
    explicit GuestAccount(Services& services);

    void Enter(ResultCallback onDone) override;
    void Login(int loginType, ResultCallback onDone) override;
    void GetUser(std::function<void(AccountResult, AccountUser)> onDone) override;
    void Logout(ResultCallback onDone) override;

    bool isLinkedToGameService() const override { return m_IsLinked; }
    void SetLinkedToGameService(bool linked, ResultCallback onDone) override;

    std::string countryCode() const override;
    void SetAnalyticsInfo(const std::string& key, const std::string& value) override;

    void ShowBanner(int group, ResultCallback onClosed) override;
    void ShowEndingBanner(std::function<void(bool wantsToQuit)> onClosed) override;
    void ShowSupport(const Presenter::Details& details, ResultCallback onClosed) override;
    void ShowWebPage(const std::string& title, const std::string& url, ResultCallback onClosed) override;

private:
    AccountResult SignInState() const;
    std::function<void()> SucceedLater(ResultCallback callback);

    Services& m_Services;
    std::string m_GuestId;
    bool m_IsLinked = false;
    Replies m_Replies;
};
