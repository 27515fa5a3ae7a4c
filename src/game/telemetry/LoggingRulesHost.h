#pragma once

#include "game/core/RulesHost.h"

/// The part of the game's RulesHost that turns what the rules report into log records.
class LoggingRulesHost : public RulesHost {
public:
    void LogUserCreate() override;
    void LogCoinGet(NumberSet amount, NumberSet balanceAfter, std::string_view reason) override;
    void LogGameMoneyGet(const MoneyChange& change) override;
    void LogGameMoneyUse(const MoneyChange& change) override;
    void LogCashMoneyGet(const MoneyChange& change) override;
    void LogCashMoneyUse(const MoneyChange& change) override;
    void LogItemGet(const ItemGain& item) override;
    void LogPetGet(std::string_view heroID, std::string_view reason) override;
    void LogHeroChange(const HeroChange& change) override;
    void LogDeveloperLine(std::string_view line) override;
};
