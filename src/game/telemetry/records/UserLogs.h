#pragma once

#include "game/telemetry/records/IAnalyticsSendLog.h"

/// A new game was created.
class UserCreateLog : public IAnalyticsSendLog {
public:
    void SendLog() override { Send("User_Create"); }

private:
    JsonLine ToJson() const override;
};

/// The player has signed in. Sending it also stamps the save with the time of this login.
class UserAccessConnectLog : public IAnalyticsSendLog {
public:
    void SendLog() override;

private:
    JsonLine ToJson() const override;
};

/// Every card, artifact and hero that the player owns.
class InfoUserItemLog : public IAnalyticsSendLog {
public:
    void SendLog() override;

private:
    JsonLine ToJson() const override;
};

/// Work has begun in an area of the Moon.
class UserMiningStartLog : public IAnalyticsSendLog {
public:
    LogText areaid;

    void SendLog() override { Send("User_MiningStart"); }

private:
    JsonLine ToJson() const override { return WithProgress(JsonLine().Add("areaid", areaid)); }
};
