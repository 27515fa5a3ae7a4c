#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/support/JsonLine.h"

/// A text field of a log record. One that nobody sets is sent as null.
using LogText = std::optional<std::string>;

/// A log record. Its public fields are the sender's to fill; it adds what every record of its kind carries.
/// Send one through AnalyticsLogManager.
class IAnalyticsSendLog {
public:
    virtual ~IAnalyticsSendLog() = default;

    virtual void SendLog() = 0;

protected:
    static constexpr std::string_view k_MarketID = "GooglePlay";
    static constexpr std::string_view k_OsType = "Android";

    /// Sends `ToJson()` under the type.
    void Send(std::string_view type) const;
    /// The same with an echo to the debug log, after which the pending rewards are forgotten.
    void SendAndFlush(std::string_view type) const;
    /// Not called while records are dropped, which keeps every coin cheap.
    virtual JsonLine ToJson() const = 0;

    static int64_t UserLevel();
    static int64_t LevelResetCount();
    static std::string FieldID();
    static std::string SubFieldID();
    /// Adds "userlevel", "levelresetcnt", "fieldid" and "subfieldid", with which many records end.
    static JsonLine WithProgress(JsonLine json);
};
