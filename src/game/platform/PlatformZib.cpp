/*
 * Turns the game's platform requests into calls on the Zib singleton, and keeps the user's record
 * in the preference store. Results come back through Forward. Init loads the stored record,
 * because the sign-in reads its certified flag to decide whether a network error may lead to
 * offline play; a finished sign-in or logout writes it again.
 */
#include "game/platform/PlatformZib.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/app/BuildUtils.h"
#include "game/app/GameBase.h"
#include "game/platform/Zib.h"
#include "game/state/SaveData.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"

namespace {

constexpr const char* BASEPLATE_KEY_QMA = "ZEZUzoz";
constexpr const char* BASEPLATE_KEY_LV = "LV";
constexpr const char* BASEPLATE_KEY_VERSION = "Version";
constexpr const char* BASEPLATE_KEY_OS = "OS";
constexpr const char* k_NotificationTitle = "Torvanax QW";
constexpr int k_BannerGroup = 1;

// Cuts a Zib result down to its code and text, so that callers need no Zib types. The callback
// moves into the returned handler and lives as long as that does.
Zib::ResultHandler Forward(PlatformBase::ResultHandler onResult) {
    return
        [onResult = std::move(onResult)](const VQPZibResult& result) { onResult(result.errorCode, result.errorText); };
}

}  // namespace

void PlatformZib::Init(Handler<std::string> pushReceiver) {
    onPushReceiveAction = std::move(pushReceiver);
    Zib::Instance().PushInit(onPushReceiveAction);
    LoadUserInfo();
}

void PlatformZib::ConnectGamePlatform(ResultHandler onFinished) {
    if (IsConnectedPlatform()) {
        // Being connected already counts as success, and the callback then runs before this method
        // returns.
        onFinished(0, {});
    } else {
        Zib::Instance().ConnectGamePlatform(Forward(std::move(onFinished)));
    }
}

void PlatformZib::LogoutGamePlatform(ResultHandler onResult) {
    Zib::Instance().LogoutGamePlatform(Forward(std::move(onResult)));
}

bool PlatformZib::IsConnectedPlatform() const {
    return Zib::Instance().IsEnableGamePlatform();
}

void PlatformZib::ShowBasePlate(ResultHandler onResult) {
    const BuildVersion build = BuildUtils::GetBuildVersion();
    const QMCSInfo info = {
        {BASEPLATE_KEY_QMA, userPublicKey()},
        {BASEPLATE_KEY_LV, std::to_string(Save().level())},
        {BASEPLATE_KEY_VERSION, fmt::format("Ver {}.{}.{}.{}", build.major, build.minor, build.patch, build.number)},
        {BASEPLATE_KEY_OS, "AOS"},
    };
    Zib::Instance().ShowPlate(info, Forward(std::move(onResult)));
}

void PlatformZib::ShowBanner(ResultHandler onResult) {
    Zib::Instance().ShowBanner(k_BannerGroup, Forward(std::move(onResult)));
}

void PlatformZib::ShowWeb(const std::string& title, const std::string& url, Callback onClose) {
    Zib::Instance().ShowWeb({.url = url, .title = title}, std::move(onClose));
}

void PlatformZib::ShowEndingBanner() {
    Zib::Instance().ShowEndingBanner([] { GameBase::Instance().ExitGame(); });
}

void PlatformZib::SendLocalPush(int id, TimeSpan delay, const std::string& message, const std::string& meta) {
    // The parts of the delay fill the last four places of the time, and the push type marks them
    // as a delay and not a date.
    Zib::Instance().DispatchLocalPush({.notificationID = id,
                                       .title = k_NotificationTitle,
                                       .message = message,
                                       .meta = meta,
                                       .time = {0, 0, delay.days(), delay.hours(), delay.minutes(), delay.seconds()},
                                       .pushType = QMNotificationData::LOCAL_PUSH_TYPE_AFTER});
}

void PlatformZib::CancelLocalPush(int id) {
    Zib::Instance().cancelLocalPush(id);
}

void PlatformZib::CancelLocalAllPush() {
    Zib::Instance().cancelAllLocalPush();
}

void PlatformZib::ChangeLanguage(GameLanguage language) {
    switch (language) {
        case GameLanguage::Japanese: return Zib::Instance().SetLocale(QMLocale::JA_JP);
        case GameLanguage::Korean: return Zib::Instance().SetLocale(QMLocale::KO_KR);
        // Any language other than Japanese and Korean falls back to English.
        default: return Zib::Instance().SetLocale(QMLocale::EN_US);
    }
}

// A text that does not parse, or a field of the wrong type, throws and leaves the user uncertified
// with empty keys. A field that is merely absent takes its default and does not disturb the other.
void PlatformZib::LoadUserInfo() {
    try {
        const auto stored = nlohmann::json::parse(Services::Instance().preferences->GetString(PLATFORM_USER_INFO_KEY));
        m_UserInfo = {.isCertification = stored.value("isCertification", false),
                      .zezUzoz = stored.value("zezUzoz", "")};
    } catch (const nlohmann::json::exception&) {
        m_UserInfo = {};
    }
}

// The qmsn is left out, so after a restart userPrivateKey stays empty until a sign-in succeeds.
void PlatformZib::SaveUserInfo() const {
    const nlohmann::ordered_json stored = {{"isCertification", m_UserInfo.isCertification},
                                           {"zezUzoz", m_UserInfo.zezUzoz}};
    Services::Instance().preferences->SetString(PLATFORM_USER_INFO_KEY, stored.dump());
}
