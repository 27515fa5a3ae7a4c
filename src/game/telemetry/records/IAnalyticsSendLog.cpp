/*
 * Gives the records their common way out: the JSON is built only if Zib keeps logs, and goes there
 * under the record's type. The helpers read level, reset count, city and stage from the save at
 * the time of the call.
 */
#include "game/telemetry/records/IAnalyticsSendLog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/MetaData.h"
#include "game/platform/Zib.h"
#include "game/state/SaveData.h"
#include "game/telemetry/LogTempManager.h"

void IAnalyticsSendLog::Send(std::string_view type) const {
    if (Zib::Instance().keepsLogs()) Zib::Instance().SendVQLog(type, ToJson().text());
}

void IAnalyticsSendLog::SendAndFlush(std::string_view type) const {
    if (Zib::Instance().keepsLogs()) {
        const std::string json = ToJson().text();
        Zib::Instance().SendVQLog(type, json);
        Log::Debug(fmt::format("[VQLOG] {} \n{}", type, json));
    }
    // Runs even when no record was sent; otherwise the rewards of this fight would turn up in the
    // next one's record.
    LogTempManager::Instance().FlushModeAll();
}

int64_t IAnalyticsSendLog::UserLevel() {
    return Save().level();
}

int64_t IAnalyticsSendLog::LevelResetCount() {
    return static_cast<int64_t>(Save().GetStatistics(MetaData::k_Statistics_TimeTravel));
}

std::string IAnalyticsSendLog::FieldID() {
    return Save().currentCityID();
}

// Without a current city the stage is "0".
std::string IAnalyticsSendLog::SubFieldID() {
    const auto city = Save().currentCity();
    return std::to_string(city ? city->stage : 0);
}

JsonLine IAnalyticsSendLog::WithProgress(JsonLine json) {
    return json.Add("userlevel", UserLevel())
        .Add("levelresetcnt", LevelResetCount())
        .Add("fieldid", FieldID())
        .Add("subfieldid", SubFieldID());
}
