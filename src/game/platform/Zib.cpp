/*
 * Translates calls in the platform's vocabulary into calls on the account, notification and record
 * services, which it looks up through Services at each call. Answers travel back through small
 * adapters that repack the service's result as a code and a text. Log, stage, funnel and error
 * entries share one record sink and differ in the category they are written under. Locale and
 * country work as a pair: a chosen locale wins, and otherwise the country code decides.
 */
#include "game/platform/Zib.h"

#include "services/Services.h"
#include "services/account/AccountService.h"
#include "services/account/NotificationService.h"
#include "services/records/RecordSink.h"
#include "services/support/JsonLine.h"

namespace {

// Login passes the enum value on as a plain int, so these numbers must stay equal to the service's
// constants; a mismatch stops the build.
static_assert(static_cast<int>(QMLoginType::QMLoginTypeGuest) == AccountService::k_GuestLogin);
static_assert(static_cast<int>(QMLoginType::QMLoginTypeGooglePlus) == AccountService::k_ProviderLogin);

AccountService& Account() {
    return *Services::Instance().account;
}

NotificationService& Notifications() {
    return *Services::Instance().notifications;
}

// One adapter serves plain, login and close handlers alike, because their result types are aliases
// of the same struct.
AccountService::ResultCallback Forward(Zib::ResultHandler handler) {
    return [handler = std::move(handler)](const AccountResult& result) { handler({result.code, result.text}); };
}

std::chrono::seconds DelayOf(const QMNotificationData& data) {
    using namespace std::chrono;
    if (data.pushType == QMNotificationData::LOCAL_PUSH_TYPE_NOW) return {};
    const QMNotificationTime& time = data.time;
    // Chrono counts a year as 365.2425 days and a month as a twelfth of that, so the delay follows
    // no calendar: 1 month and 1 day is 2629746 + 86400 = 2716146 seconds.
    return years(time.year) + months(time.month) + days(time.day) + hours(time.hour) + minutes(time.minute) +
           seconds(time.sec);
}

}  // namespace

void Zib::EnterZib(ResultHandler callback) const {
    Account().Enter(Forward(std::move(callback)));
}

void Zib::Login(QMLoginType loginType, Handler<VQPZibLoginResult> callback) const {
    Account().Login(static_cast<int>(loginType), Forward(std::move(callback)));
}

void Zib::GetUserInfo(Handler<VQPZibUserInfoResult> callback) const {
    Account().GetUser([callback = std::move(callback)](const AccountResult& result, const AccountUser& user) {
        // The user's fields are handed over whatever the code is, so the receiver must look at
        // errorCode first.
        callback({{result.code, result.text}, user.publicCode, user.serialNumber});
    });
}

void Zib::Logout(ResultHandler callback) const {
    Account().Logout(Forward(std::move(callback)));
}

bool Zib::IsAuthCrashError(int code) const {
    return Account().NeedsLogin(code);
}

void Zib::PushInit(Handler<std::string> receiver) const {
    Notifications().RegisterForPush(Services::Instance().settings.account.pushSender, std::move(receiver));
}

void Zib::DispatchLocalPush(const QMNotificationData& data) const {
    Notifications().Schedule({data.notificationID, data.title, data.message, data.meta, DelayOf(data)});
}

void Zib::cancelLocalPush(int id) const {
    Notifications().Cancel(id);
}

void Zib::cancelAllLocalPush() const {
    Notifications().CancelAll();
}

void Zib::ShowBanner(int group, ResultHandler onEnded) const {
    Account().ShowBanner(group, Forward(std::move(onEnded)));
}

void Zib::ShowEndingBanner(Callback onExit) const {
    Account().ShowEndingBanner([onExit = std::move(onExit)](bool wantsToQuit) {
        // Nothing is reported when the player stays, so a caller must not wait for an answer.
        if (wantsToQuit) onExit();
    });
}

void Zib::ShowPlate(const QMCSInfo& info, Handler<VQPZibCloseResult> onClose) const {
    Account().ShowSupport(info, Forward(std::move(onClose)));
}

void Zib::ShowWeb(const VQPWebInfo& info, Handler<VQPZibCloseResult> onClose) const {
    Account().ShowWebPage(info.title, info.url, Forward(std::move(onClose)));
}

bool Zib::keepsLogs() const {
    return Services::Instance().records->isEnabled();
}

void Zib::SendVQLog(std::string_view type, std::string_view logData) const {
    // The data goes through as given, while stage and error entries wrap their comment in JSON
    // here.
    Services::Instance().records->Write("log", type, logData);
}

void Zib::SendStageLog(int stageCode, std::string_view comment) const {
    Services::Instance().records->Write("stage", std::to_string(stageCode), JsonLine().Add("comment", comment).text());
}

void Zib::SendFunnel(std::string_view name) const {
    Services::Instance().records->Write("funnel", name, "{}");
}

void Zib::SendErrorLog(int code, std::string_view comment) const {
    Services::Instance().records->Write("error", std::to_string(code), JsonLine().Add("comment", comment).text());
}

void Zib::SetVelqaAnalyticsUserInfo(const std::string& accountNo) const {
    Account().SetAnalyticsInfo("accountNo", accountNo);
}

void Zib::SetVelqaAnalyticsUserExtraInfo(const std::string& key, const std::string& value) const {
    Account().SetAnalyticsInfo(key, value);
}

std::string Zib::GetCountryLetterCode() const {
    return Account().countryCode();
}

QMCountry Zib::getCountry() const {
    const std::string code = GetCountryLetterCode();
    // Any code but these two, an empty one included, counts as Other and so leads to EN_US.
    if (code == "JP") return QMCountry::Japan;
    return code == "KR" ? QMCountry::Korea : QMCountry::Other;
}

QMLocale Zib::GetLocale() const {
    // With no choice made, country "KR" gives KO_KR; after SetLocale(JA_JP) the service holds 8
    // and that wins, though getCountry still says Korea.
    const std::optional<int> chosen = Account().locale;
    return chosen ? static_cast<QMLocale>(*chosen) : LocaleOf(getCountry());
}

void Zib::SetLocale(QMLocale locale) const {
    Account().locale = static_cast<int>(locale);
}

QMLocale Zib::LocaleOf(QMCountry country) {
    if (country == QMCountry::Japan) return QMLocale::JA_JP;
    return country == QMCountry::Korea ? QMLocale::KO_KR : QMLocale::EN_US;
}

void Zib::ConnectGamePlatform(ResultHandler callback) const {
    Account().SetLinkedToGameService(true, Forward(std::move(callback)));
}

void Zib::LogoutGamePlatform(ResultHandler callback) const {
    Account().SetLinkedToGameService(false, Forward(std::move(callback)));
}

bool Zib::IsEnableGamePlatform() const {
    return Account().isLinkedToGameService();
}
