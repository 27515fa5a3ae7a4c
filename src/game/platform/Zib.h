#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/SingletonNoMono.h"
#include "game/platform/ZibTypes.h"

/// The platform in its own words, on top of the account, notification and record services. It keeps no state, and
/// every callback comes on a later frame.
class Zib : public SingletonNoMono<Zib> {
public:
    using ResultHandler = Handler<VQPZibResult>;

    void EnterZib(ResultHandler callback) const;
    void Login(QMLoginType loginType, Handler<VQPZibLoginResult> callback) const;
    void GetUserInfo(Handler<VQPZibUserInfoResult> callback) const;
    void Logout(ResultHandler callback) const;
    /// Whether the code means that only a new login helps.
    bool IsAuthCrashError(int code) const;

    /// The receiver gets the metadata of each push as JSON text.
    void PushInit(Handler<std::string> receiver) const;
    void DispatchLocalPush(const QMNotificationData& data) const;
    void cancelLocalPush(int id) const;
    void cancelAllLocalPush() const;

    /// A banner that is clicked or dismissed answers with success.
    void ShowBanner(int group, ResultHandler onEnded) const;
    void ShowEndingBanner(Callback onExit) const;
    void ShowPlate(const QMCSInfo& info, Handler<VQPZibCloseResult> onClose) const;
    void ShowWeb(const VQPWebInfo& info, Handler<VQPZibCloseResult> onClose) const;

    /// False while log records go nowhere.
    bool keepsLogs() const;
    void SendVQLog(std::string_view type, std::string_view logData) const;
    void SendStageLog(int stageCode, std::string_view comment) const;
    /// A step of the player's way into the game, such as "User_Create".
    void SendFunnel(std::string_view name) const;
    void SendErrorLog(int code, std::string_view comment) const;
    void SetVelqaAnalyticsUserInfo(const std::string& accountNo) const;
    void SetVelqaAnalyticsUserExtraInfo(const std::string& key, const std::string& value) const;

    /// Such as "JP".
    std::string GetCountryLetterCode() const;
    QMCountry getCountry() const;
    /// The locale of the device's country until one is set.
    QMLocale GetLocale() const;
    void SetLocale(QMLocale locale) const;
    static QMLocale LocaleOf(QMCountry country);

    void ConnectGamePlatform(ResultHandler callback) const;
    void LogoutGamePlatform(ResultHandler callback) const;
    bool IsEnableGamePlatform() const;
};
