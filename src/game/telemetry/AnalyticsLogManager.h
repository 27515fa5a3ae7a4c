#pragma once

#include <concepts>

#include "game/telemetry/records/IAnalyticsSendLog.h"

/// Sends the log records of telemetry/records, each from a fresh state:
///
///     AnalyticsLogManager::SendLog<UserMiningStartLog>([&](UserMiningStartLog& log) { log.areaid = areaID; });
///
/// Until the user is certified a record is dropped, and its filler does not run.
class AnalyticsLogManager {
public:
    template <std::derived_from<IAnalyticsSendLog> Record>
    static void SendLog(std::invocable<Record&> auto setField) {
        if (!isCertified()) return;
        Record record;
        setField(record);
        record.SendLog();
    }

    template <std::derived_from<IAnalyticsSendLog> Record>
    static void SendLog() {
        SendLog<Record>([](Record&) {});
    }

private:
    static bool isCertified();
};
