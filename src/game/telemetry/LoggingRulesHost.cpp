/*
 * Receives the events that the game rules report and copies them into log records of the matching
 * kind. The records go through AnalyticsLogManager::SendLog, which creates the record, runs the
 * lambda on it and sends it before returning, so nothing is kept here between calls. Developer
 * lines take a separate path to W86Logger.
 */
#include "game/telemetry/LoggingRulesHost.h"

#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/W86Logger.h"
#include "game/telemetry/records/UserItemEquipChange.h"
#include "game/telemetry/records/UserLogs.h"
#include "game/telemetry/records/WalletLogs.h"

void LoggingRulesHost::LogUserCreate() {
    AnalyticsLogManager::SendLog<UserCreateLog>();
}

void LoggingRulesHost::LogCoinGet(NumberSet amount, NumberSet balanceAfter, std::string_view reason) {
    // Coins have fields of their own, number and notation, where other game money uses
    // gamemoneyget and gamemoneyaft. Capturing the parameters by reference works because the
    // lambda runs before SendLog returns.
    AnalyticsLogManager::SendLog<UserGameMoneyGetLog>([&](UserGameMoneyGetLog& log) {
        log.gamemoneytype = "coin";
        log.gamemoneygettype = reason;
        log.coinnumberget = amount.number;
        log.coinnotationget = amount.notation;
        log.coinnumberaft = balanceAfter.number;
        log.coinnotationaft = balanceAfter.notation;
    });
}

void LoggingRulesHost::LogGameMoneyGet(const MoneyChange& change) {
    AnalyticsLogManager::SendLog<UserGameMoneyGetLog>([&](UserGameMoneyGetLog& log) {
        log.gamemoneyget = change.amount;
        log.gamemoneyaft = change.balanceAfter;
        log.gamemoneytype = change.type;
        log.gamemoneygettype = change.reason;
    });
}

void LoggingRulesHost::LogGameMoneyUse(const MoneyChange& change) {
    AnalyticsLogManager::SendLog<UserGameMoneyUseLog>([&](UserGameMoneyUseLog& log) {
        log.gamemoneyuse = change.amount;
        log.gamemoneyaft = change.balanceAfter;
        log.gamemoneytype = change.type;
        log.gamemoneyusetype = change.reason;
    });
}

void LoggingRulesHost::LogCashMoneyGet(const MoneyChange& change) {
    AnalyticsLogManager::SendLog<UserCashMoneyGetLog>([&](UserCashMoneyGetLog& log) {
        log.cashmoneyaft = change.balanceAfter;
        log.cashmoneyget = change.amount;
        log.cashmoneygettype = change.reason;
        log.cashmoneytype = change.type;
    });
}

void LoggingRulesHost::LogCashMoneyUse(const MoneyChange& change) {
    AnalyticsLogManager::SendLog<UserCashMoneyUseLog>([&](UserCashMoneyUseLog& log) {
        log.cashmoneyaft = change.balanceAfter;
        log.cashmoneyuse = change.amount;
        log.cashmoneyusetype = change.reason;
        log.cashmoneytype = change.type;
    });
}

void LoggingRulesHost::LogItemGet(const ItemGain& item) {
    AnalyticsLogManager::SendLog<UserItemGetLog>([&](UserItemGetLog& log) {
        log.itemtype = item.type;
        log.itemid = item.id;
        // An item without a grade leaves the field as the fresh record has it, rather than sending
        // an empty text.
        if (!item.grade.empty()) log.itemgrade = item.grade;
        log.itemlevel = item.level;
        // Both counts are fixed, so each call stands for one item.
        log.itemget = 1;
        log.itemaft = 1;
        log.itemgettype = item.reason;
    });
}

void LoggingRulesHost::LogPetGet(std::string_view heroID, std::string_view reason) {
    AnalyticsLogManager::SendLog<UserPetGetLog>([&](UserPetGetLog& log) {
        log.petid = heroID;
        log.petgettype = reason;
    });
}

void LoggingRulesHost::LogHeroChange(const HeroChange& change) {
    AnalyticsLogManager::SendLog<UserItemEquipChange>([&](UserItemEquipChange& log) {
        log.equipchangetype = change.changeType;
        // The city ID is passed on twice, as the ID of the play stage and as the city of the hero
        // change.
        log.SetPlayStageInfo(change.category, change.cityID);
        log.UpdateSupport(change.heroBefore, change.heroAfter, change.cityID, {});
    });
}

// Not held back until the user is certified, unlike the records above. The line must be a JSON
// object, since W86Logger embeds it as JSON.
void LoggingRulesHost::LogDeveloperLine(std::string_view line) {
    W86Logger::Log(line);
}
