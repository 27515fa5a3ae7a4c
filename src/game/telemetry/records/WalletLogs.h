#pragma once

#include "game/telemetry/records/IAnalyticsSendLog.h"

/// Premium currency was gained, in its paid or its bonus part.
class UserCashMoneyGetLog : public IAnalyticsSendLog {
public:
    int64_t cashmoneyaft = 0;
    int64_t cashmoneyget = 0;
    LogText cashmoneygettype;
    LogText cashmoneytype;

    void SendLog() override { Send("User_CashMoneyGet"); }

private:
    JsonLine ToJson() const override;
};

/// Premium currency was spent. The amounts are withheld in Japan.
class UserCashMoneyUseLog : public IAnalyticsSendLog {
public:
    int64_t cashmoneyaft = 0;
    int64_t cashmoneyuse = 0;
    LogText cashmoneyusetype;
    LogText cashmoneytype;

    void SendLog() override;

private:
    JsonLine ToJson() const override;
};

/// Coins, citizens or moonstone were gained.
class UserGameMoneyGetLog : public IAnalyticsSendLog {
public:
    int64_t gamemoneyget = 0;
    int64_t gamemoneyaft = 0;
    LogText gamemoneytype;
    LogText gamemoneygettype;
    float coinnumberget = 0;
    int64_t coinnotationget = 0;
    float coinnumberaft = 0;
    int64_t coinnotationaft = 0;
    LogText actionid;

    void SendLog() override { SendAndFlush("User_GameMoneyGet"); }

private:
    JsonLine ToJson() const override;
};

/// Moonstone was spent.
class UserGameMoneyUseLog : public IAnalyticsSendLog {
public:
    int64_t gamemoneyuse = 0;
    int64_t gamemoneyaft = 0;
    LogText gamemoneytype;
    LogText gamemoneyusetype;

    void SendLog() override { Send("User_GameMoneyUse"); }

private:
    JsonLine ToJson() const override;
};

/// A card or an artifact was gained.
class UserItemGetLog : public IAnalyticsSendLog {
public:
    LogText itemtype;
    LogText itemid;
    LogText itemgrade;
    int64_t itemlevel = 0;
    int64_t itemget = 0;
    int64_t itemaft = 0;
    LogText itemgettype;

    void SendLog() override { Send("User_ItemGet"); }

private:
    JsonLine ToJson() const override;
};

/// A hero was gained.
class UserPetGetLog : public IAnalyticsSendLog {
public:
    LogText petid;
    LogText petgettype;

    void SendLog() override { Send("User_PetGet"); }

private:
    JsonLine ToJson() const override;
};
