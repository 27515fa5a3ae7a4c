/*
 * Describes one ended ad, with the rewards it was watched for, and sends it as an ADView record.
 */
#pragma once

#include "game/telemetry/records/IAnalyticsSendLog.h"

/// A rewarded ad has ended, whichever way.
class AdViewLog : public IAnalyticsSendLog {
public:
    /// What the ad was watched for.
    struct Reward {
        static constexpr const char* CategoryRodad = "1";
        static constexpr const char* CategoryCoin = "2";
        static constexpr const char* CategoryEtc = "5";

        std::string category;
        std::string type;

        JsonLine ToJson() const { return JsonLine().Add("category", category).Add("type", type); }
    };

    LogText adinfo;
    LogText adviewendtype;
    LogText placementname;
    LogText placementid;
    double recordtime = 0;
    std::vector<Reward> rewardarray;

    // Uses Send and not SendAndFlush, so an ad watched during a fight leaves the pending rewards
    // in LogTempManager alone.
    void SendLog() override { Send("ADView"); }

private:
    JsonLine ToJson() const override;
};
