/*
 * Signs the user in through a chain of asynchronous steps: enter, login where it is needed, user
 * info, then Done. Each step goes through BeginStep, which ties the result handler to m_StepNumber
 * so that a result and its time-out cannot both act. m_LastProcess remembers where to resume. When
 * offline play is allowed, a network error also ends in Done, and DoneCoro then starts a loop that
 * repeats the unfinished steps in the background.
 */
#include <algorithm>
#include <array>

#include "engine/scene/Component.h"
#include "game/ads/OfferwallManager.h"
#include "game/app/GameBase.h"
#include "game/platform/PlatformZib.h"
#include "game/platform/Zib.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/AttributionManager.h"
#include "game/telemetry/records/UserLogs.h"

namespace {

constexpr int k_Maintenance = static_cast<int>(PlatformBase::ErrorCode::Platform_Maintenance);
constexpr int k_UseGuestLogin = 10006;
constexpr int k_TimedOut = 10008;
constexpr int k_AlreadyLoggedIn = 10011;
constexpr std::array k_NetworkErrors = {10007, k_TimedOut, 10009, 10010, 10019};

/// Lets the title's progress bar reach its end.
constexpr double k_FinishSeconds = 0.5;
constexpr double k_RetrySeconds = 3;

}  // namespace

PlatformZib::~PlatformZib() {
    // The routines use this object, so they have to stop before it goes.
    CancelRetry();
}

void PlatformZib::Run(Callback onSucceeded, Handler<std::string> onUpdate, ResultHandler onFailed) {
    // The next attempt of a retry that kept running would replace these callbacks with its own.
    CancelRetry();
    Resume(std::move(onSucceeded), std::move(onUpdate), std::move(onFailed));
}

// Shared by Run and the background loop. If the user info timed out, for instance, the next
// attempt asks for it again without entering Zib first.
void PlatformZib::Resume(Callback onSucceeded, Handler<std::string> onUpdate, ResultHandler onFailed) {
    onProcessSucceeded = std::move(onSucceeded);
    onProcessUpdate = std::move(onUpdate);
    onProcessFailed = std::move(onFailed);
    switch (m_LastProcess) {
        case LoginProcess::EnterZib: return EnterZib();
        case LoginProcess::Login: return Login();
        case LoginProcess::GetUserInfo: return RequestUserInfo();
        case LoginProcess::Done: return Done();
        case LoginProcess::Failed: return;
    }
}

template <class Result>
Handler<Result> PlatformZib::BeginStep(LoginProcess step, void (PlatformZib::*onResult)(const Result&)) {
    m_LastProcess = step;
    CancelTimeout();
    m_CancelTimeoutSource = m_Host.StartRoutine(TimeoutCoro());
    // The number is a snapshot. If step 4 times out, the counter moves to 5, and an answer that
    // still carries 4 is dropped.
    return {this, [this, onResult, number = ++m_StepNumber](const Result& result) {
                if (number != m_StepNumber) return;
                CancelTimeout();
                (this->*onResult)(result);
            }};
}

void PlatformZib::EnterZib() {
    m_IsLoginSucceeded = false;
    Zib::Instance().EnterZib(BeginStep(LoginProcess::EnterZib, &PlatformZib::OnEnterZibResult));
    onProcessUpdate("50");
}

void PlatformZib::Login() {
    const bool isGuest = m_LoginType == LoginType::GuestAuto;
    Zib::Instance().Login(isGuest ? QMLoginType::QMLoginTypeGuest : QMLoginType::QMLoginTypeGooglePlus,
                          BeginStep(LoginProcess::Login, &PlatformZib::OnLoginResult));
}

void PlatformZib::RequestUserInfo() {
    Zib::Instance().GetUserInfo(BeginStep(LoginProcess::GetUserInfo, &PlatformZib::OnGetUserInfoResult));
    onProcessUpdate("80");
}

// An entry without error needs no login and goes straight to the user info, while an auth error
// goes through Login first. Maintenance fails at once, so it cannot turn into offline play.
void PlatformZib::OnEnterZibResult(const VQPZibResult& result) {
    if (result.errorCode == k_Maintenance) {
        InvokeProcessFailed(result.errorCode, result.errorText);
    } else if (result.errorCode == 0) {
        RequestUserInfo();
    } else if (Zib::Instance().IsAuthCrashError(result.errorCode)) {
        onProcessUpdate("70");
        Login();
    } else {
        NetworkErrorProcess(LoginProcess::EnterZib, result.errorCode, result.errorText);
    }
}

void PlatformZib::OnLoginResult(const VQPZibLoginResult& result) {
    switch (result.errorCode) {
        case 0:
            RequestUserInfo();
            OfferwallManager::SendFunnel(OfferwallManager::FunnelType::QMSN_Complete);
            AttributionManager::SendEvent(AttributionManager::EventToken::QMSN_Complete, false);
            break;
        case k_UseGuestLogin:
            // The choice stays in m_LoginType, so later logins on this object are guest logins
            // too.
            m_LoginType = LoginType::GuestAuto;
            Login();
            break;
        // Goes on like a success, but sends no completion events.
        case k_AlreadyLoggedIn: RequestUserInfo(); break;
        default: InvokeProcessFailed(result.errorCode, result.errorText);
    }
}

void PlatformZib::OnGetUserInfoResult(const VQPZibUserInfoResult& result) {
    if (Zib::Instance().IsAuthCrashError(result.errorCode)) {
        // The logout clears the stored user and sets the next step back to EnterZib before the
        // failure is reported, so a new attempt starts from the beginning.
        Logout({this, [this, result] { InvokeProcessFailed(result.errorCode, result.errorText); }});
    } else if (result.errorCode == k_Maintenance) {
        InvokeProcessFailed(result.errorCode, result.errorText);
    } else if (result.errorCode != 0) {
        NetworkErrorProcess(LoginProcess::GetUserInfo, result.errorCode, result.errorText);
    } else {
        OnUserSignedIn(result);
    }
}

void PlatformZib::OnUserSignedIn(const VQPZibUserInfoResult& user) {
    Zib::Instance().PushInit(onPushReceiveAction);
    m_UserInfo = {.isCertification = true, .qmsn = user.qmsnString, .zezUzoz = user.zezUzoz};
    Zib::Instance().SetVelqaAnalyticsUserInfo(m_UserInfo.qmsn);
    SaveUserInfo();
    // Has to be set before DoneCoro runs, as RetryLogin would otherwise start the background loop
    // for a user who is signed in.
    m_IsLoginSucceeded = true;
    Done();
    GameBase::Instance().AddStartGameDoneCallback([] {
        AnalyticsLogManager::SendLog<UserAccessConnectLog>();
        AnalyticsLogManager::SendLog<InfoUserItemLog>();
    });
}

// Chooses between failing and playing offline. Offline play needs a first attempt and not a
// background one, canOfflinePlay, a certified user and a network code. With 10008 a certified user
// is let in, and a new one gets the failure.
void PlatformZib::NetworkErrorProcess(LoginProcess retryProcess, int code, const std::string& text) {
    const bool isNetworkError = std::ranges::count(k_NetworkErrors, code) > 0;
    if (m_IsLoginRetry || !canOfflinePlay || !m_UserInfo.isCertification || !isNetworkError) {
        InvokeProcessFailed(code, text);
        return;
    }
    m_LastProcess = retryProcess;
    Done();
}

void PlatformZib::Done() {
    onProcessUpdate("100");
    m_Finishing = m_Host.StartRoutine(DoneCoro());
}

// The flag turns further network errors into plain failures, which end the attempt instead of
// reaching Done a second time.
void PlatformZib::RetryLogin() {
    if (m_IsLoginSucceeded || m_Retry) return;
    m_IsLoginRetry = true;
    m_Retry = m_Host.StartRoutine(AsyncRetryLogin());
}

void PlatformZib::CancelRetry() {
    m_Retry.Stop();
    m_Finishing.Stop();
    CancelTimeout();
    // A request already sent to Zib is not withdrawn, so the new number makes its handler drop the
    // answer.
    ++m_StepNumber;
    m_IsLoginRetry = false;
}

void PlatformZib::Logout(Callback onFinished) {
    Zib::Instance().Logout({this, [this, onFinished = std::move(onFinished)] {
                                m_UserInfo = {};
                                SaveUserInfo();
                                m_LastProcess = LoginProcess::EnterZib;
                                onFinished();
                            }});
}

Routine PlatformZib::TimeoutCoro() {
    // The division turns 30000 milliseconds into 30 seconds of real time.
    co_await RealSeconds(ZIB_PROCESS_TIMEOUT / 1000.0);
    ++m_StepNumber;
    NetworkErrorProcess(m_LastProcess, k_TimedOut, {});
}

Routine PlatformZib::DoneCoro() {
    co_await RealSeconds(k_FinishSeconds);
    // After an offline finish this starts the background loop; after a real sign-in it returns at
    // once.
    RetryLogin();
    onProcessSucceeded();
}

Routine PlatformZib::AsyncRetryLogin() {
    // Success and failure end an attempt alike; the loop condition tells them apart.
    const Callback endAttempt{this, [this] { m_IsAttemptOver = true; }};
    while (!m_IsLoginSucceeded) {
        co_await RealSeconds(k_RetrySeconds);
        // Cleared before Resume, since an attempt that ends right away would otherwise have its
        // mark wiped out, and the wait below would not finish.
        m_IsAttemptOver = false;
        Resume(endAttempt, nullptr, endAttempt);
        co_await Until([this] { return m_IsAttemptOver; });
    }
}
