#pragma once

#include <string>

#include "engine/scene/Handler.h"
#include "game/core/GameLanguage.h"
#include "game/core/TimeSpan.h"

/// What the game asks of the platform that it is published on. Any callback may be empty.
class PlatformBase : public Tracked {
public:
    /// A result code, 0 for success, and its text.
    using ResultHandler = Handler<int, std::string>;
    enum class ErrorCode { Platform_Maintenance = -9 };

    /// A user who was certified on an earlier run may play while the platform cannot be reached.
    bool canOfflinePlay = true;

    /// The code that the player sees and quotes.
    virtual std::string userPublicKey() const = 0;
    virtual std::string userPrivateKey() const = 0;
    /// The user has signed in online, on this run or an earlier one.
    virtual bool isCertification() const = 0;
    virtual bool isLogined() const = 0;

    virtual void Init(Handler<std::string> /*pushReceiver*/) {}
    virtual void ConnectGamePlatform(ResultHandler /*onFinished*/) {}
    virtual void LogoutGamePlatform(ResultHandler /*onResult*/) {}
    virtual bool IsConnectedPlatform() const { return false; }
    virtual void Login() {}
    virtual void Logout(Callback /*onFinished*/) {}
    virtual void RetryLogin() {}
    virtual void RequestUserInfo() {}
    /// Signs in, and ends in exactly one of `onSucceeded` and `onFailed`. `onUpdate` gets a percentage as text.
    virtual void Run(Callback onSucceeded, Handler<std::string> onUpdate, ResultHandler onFailed) = 0;

    /// The customer-service page.
    virtual void ShowBasePlate(ResultHandler onResult) { onResult(0, {}); }
    virtual void ShowBanner(ResultHandler onResult) { onResult(0, {}); }
    virtual void ShowWeb(const std::string& /*title*/, const std::string& /*url*/, Callback onClose) { onClose(); }
    virtual void ShowEndingBanner() = 0;

    virtual void SendLocalPush(int /*id*/, TimeSpan /*delay*/, const std::string& /*message*/,
                               const std::string& /*meta*/) {}
    virtual void CancelLocalPush(int /*id*/) {}
    virtual void CancelLocalAllPush() {}
    virtual void ChangeLanguage(GameLanguage /*language*/) {}
    virtual void Destroy() {}
};
