#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/Presenter.h"

/// How a request to the account service ended; code 0 is success.
struct AccountResult {
    int code = 0;
    std::string text;
};

/// Who is signed in.
struct AccountUser {
    std::string publicCode;  ///< Shown to the player.
    std::string serialNumber;
};

/// The player's account, and the screens that belong to it: banners, the support page and web pages.
class AccountService {
public:
    using ResultCallback = std::function<void(AccountResult)>;

    /// Login types.
    static constexpr int k_ProviderLogin = 103;
    static constexpr int k_GuestLogin = 9999;
    /// Result codes.
    static constexpr int k_NotSignedIn = 10003;
    static constexpr int k_NoSuchProvider = 10006;

    virtual ~AccountService() = default;

    /// Succeeds when a user is signed in already.
    virtual void Enter(ResultCallback onDone) = 0;
    virtual void Login(int loginType, ResultCallback onDone) = 0;
    virtual void GetUser(std::function<void(AccountResult, AccountUser)> onDone) = 0;
    virtual void Logout(ResultCallback onDone) = 0;
    /// Whether a result code means that only a new login helps.
    virtual bool NeedsLogin(int code) const { return code == k_NotSignedIn; }

    /// Whether the account is tied to the user of the game service.
    virtual bool isLinkedToGameService() const = 0;
    virtual void SetLinkedToGameService(bool linked, ResultCallback onDone) = 0;

    /// Two letters, such as "JP".
    virtual std::string countryCode() const = 0;
    /// A fact about the user that goes with the log records.
    virtual void SetAnalyticsInfo(const std::string& key, const std::string& value) = 0;

    /// Each of these answers once, when its screen has closed or could not open.
    virtual void ShowBanner(int group, ResultCallback onClosed) = 0;
    virtual void ShowEndingBanner(std::function<void(bool wantsToQuit)> onClosed) = 0;
    virtual void ShowSupport(const Presenter::Details& details, ResultCallback onClosed) = 0;
    virtual void ShowWebPage(const std::string& title, const std::string& url, ResultCallback onClosed) = 0;

    /// The number of the locale that its screens speak; none until the game chooses one.
    std::optional<int> locale;
};
