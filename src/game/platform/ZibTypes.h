#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// How a request to the platform ended; code 0 is success.
struct VQPResult {
    int errorCode = 0;
    std::string errorText;
};
using VQPZibResult = VQPResult;
using VQPZibLoginResult = VQPResult;
using VQPZibCloseResult = VQPResult;

/// Who is signed in.
struct VQPZibUserInfoResult : VQPResult {
    /// The code that the player sees.
    std::string zezUzoz;
    /// The serial number.
    std::string qmsnString;
};

enum class QMLoginType { QMLoginTypeGooglePlus = 103, QMLoginTypeGuest = 9999 };
enum class QMLocale { JA_JP = 8, KO_KR = 9, EN_US = 114 };
enum class QMCountry { Other = 0, Japan = 392, Korea = 410 };

constexpr std::string_view NameOf(QMLocale locale) {
    return locale == QMLocale::JA_JP ? "JA_JP" : (locale == QMLocale::KO_KR ? "KO_KR" : "EN_US");
}

/// When a notification is due, counted from now.
struct QMNotificationTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int sec = 0;
};

/// A local notification.
struct QMNotificationData {
    static constexpr int LOCAL_PUSH_TYPE_AFTER = 1;
    static constexpr int LOCAL_PUSH_TYPE_NOW = 2;

    int notificationID = 0;
    std::string title;
    std::string message;
    std::string meta;
    QMNotificationTime time;
    int pushType = LOCAL_PUSH_TYPE_AFTER;
};

/// The labels and values on the customer-service plate.
using QMCSInfo = std::vector<std::pair<std::string, std::string>>;

/// A page for the web view.
struct VQPWebInfo {
    std::string url;
    std::string title;
};
