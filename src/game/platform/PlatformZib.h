#pragma once

#include "engine/scene/Routine.h"
#include "game/platform/PlatformBase.h"
#include "game/platform/ZibTypes.h"

class Component;

/// The platform behind `Zib`. Signing in takes up to three steps (enter, login, user info), each with a time-out, and
/// resumes at the one that failed. Without a network, a user certified on an earlier run plays on while the sign-in is
/// retried in the background.
class PlatformZib : public PlatformBase {
public:
    static constexpr const char* PLATFORM_USER_INFO_KEY = "platform_user_info_key";
    /// In milliseconds.
    static constexpr int ZIB_PROCESS_TIMEOUT = 30000;

    /// `host` runs the waits, and outlives this object.
    explicit PlatformZib(Component& host) : m_Host(host) {}
    ~PlatformZib() override;

    std::string userPublicKey() const override { return m_UserInfo.zezUzoz; }
    std::string userPrivateKey() const override { return m_UserInfo.qmsn; }
    bool isCertification() const override { return m_UserInfo.isCertification; }
    bool isLogined() const override { return m_IsLoginSucceeded; }

    // Signing in (PlatformZibLogin.cpp)

    void Run(Callback onSucceeded, Handler<std::string> onUpdate, ResultHandler onFailed) override;
    void Login() override;
    void RequestUserInfo() override;
    void RetryLogin() override;
    void Logout(Callback onFinished) override;
    void Destroy() override { CancelTimeout(); }

    // Everything else (PlatformZib.cpp)

    void Init(Handler<std::string> pushReceiver) override;
    void ConnectGamePlatform(ResultHandler onFinished) override;
    void LogoutGamePlatform(ResultHandler onResult) override;
    bool IsConnectedPlatform() const override;
    void ShowBasePlate(ResultHandler onResult) override;
    void ShowBanner(ResultHandler onResult) override;
    void ShowWeb(const std::string& title, const std::string& url, Callback onClose) override;
    void ShowEndingBanner() override;
    void SendLocalPush(int id, TimeSpan delay, const std::string& message, const std::string& meta) override;
    void CancelLocalPush(int id) override;
    void CancelLocalAllPush() override;
    void ChangeLanguage(GameLanguage language) override;

private:
    enum class LoginType { GuestAuto, GoogleAuto };
    enum class LoginProcess { Failed, EnterZib, Login, GetUserInfo, Done };

    struct UserInfo {
        bool isCertification = false;
        /// Never stored.
        std::string qmsn;
        std::string zezUzoz;
    };

    void Resume(Callback onSucceeded, Handler<std::string> onUpdate, ResultHandler onFailed);
    void EnterZib();
    /// Arms the step's time-out, and gives the handler for its result.
    template <class Result>
    Handler<Result> BeginStep(LoginProcess step, void (PlatformZib::*onResult)(const Result&));
    void OnEnterZibResult(const VQPZibResult& result);
    void OnLoginResult(const VQPZibLoginResult& result);
    void OnGetUserInfoResult(const VQPZibUserInfoResult& result);
    void OnUserSignedIn(const VQPZibUserInfoResult& user);
    void NetworkErrorProcess(LoginProcess retryProcess, int code, const std::string& text);
    void InvokeProcessFailed(int code, const std::string& text) { onProcessFailed(code, text); }
    void Done();
    void CancelTimeout() { m_CancelTimeoutSource.Stop(); }
    void CancelRetry();

    Routine TimeoutCoro();
    Routine DoneCoro();
    Routine AsyncRetryLogin();

    void LoadUserInfo();
    void SaveUserInfo() const;

    Component& m_Host;
    LoginType m_LoginType = LoginType::GoogleAuto;
    /// The step that was last started.
    LoginProcess m_LastProcess = LoginProcess::EnterZib;
    UserInfo m_UserInfo;
    bool m_IsLoginSucceeded = false;
    bool m_IsLoginRetry = false;
    bool m_IsAttemptOver = false;
    /// Grows whenever a step begins, times out or is abandoned, so that a late result can tell that it is late.
    int m_StepNumber = 0;
    RoutineHandle m_CancelTimeoutSource;
    RoutineHandle m_Finishing;
    RoutineHandle m_Retry;

    Callback onProcessSucceeded;
    Handler<std::string> onProcessUpdate;
    ResultHandler onProcessFailed;
    Handler<std::string> onPushReceiveAction;
};
