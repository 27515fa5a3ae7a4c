/*
 * Changes the currencies and counters in m_Core and tells the rest of the game about it. A typical
 * change turns away amounts of zero or less, opens a WalletEntry, updates m_Core, and only then
 * raises events and logs, so listeners see the new balance. Rodad is held in a paid and a bonus
 * part, and citizens are split into a total, survivors and settlers. No method here calls SaveCore
 * itself; GetAllRewardInMail shows a caller doing so.
 */
#include <algorithm>

#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/state/SaveDataWalletEntry.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"

namespace {

constexpr std::string_view k_PaidPart = "rodadPaid";
constexpr std::string_view k_BonusPart = "rodadBonus";

int TicketDayMax() {
    return GameData::ConstantInt(MetaData::k_ConstantID_TicketDayMax);
}

}  // namespace

// A copy of the balances at this moment, with Rodad given as one figure and not by its two parts.
WalletBalances SaveData::balances() const {
    return {.coin = m_Core.coin,
            .rodad = rodad(),
            .moonstone = m_Core.moonstone,
            .powder = m_Core.powder,
            .timeShard = m_Core.timeShard,
            .survivor = m_Core.survivor,
            .settler = m_Core.settler,
            .ticket = m_Core.ticket};
}

void SaveData::IncreaseCoin(NumberSet value, bool skipSendEvent, std::string_view getType) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "IncreaseCoin", getType);
    m_Core.coin += value;
    // This second counter only grows here; DecreaseCoin leaves it alone, so spending does not
    // lower it.
    m_Core.accumulCoin += value;
    if (!skipSendEvent) Events().onIncreaseCoin.Raise(value);
    RulesHost::Instance().LogCoinGet(value, m_Core.coin, getType);
}

void SaveData::DecreaseCoin(NumberSet value, bool skipSendEvent) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "DecreaseCoin");
    const NumberSet rest = m_Core.coin - value;
    // Taking 120 from 100 coins leaves zero and not -20, while the event still reports the full
    // 120.
    m_Core.coin = rest >= 0 ? rest : NumberSet();
    if (!skipSendEvent) Events().onDecreaseCoin.Raise(value);
}

void SaveData::IncreaseRodad(int64_t bonus, int64_t paid, bool skipSendEvent, std::string_view rodadGetType) {
    // One positive part is enough to go on, so a grant may be all bonus or all paid.
    if (bonus <= 0 && paid <= 0) return;
    const WalletEntry entry(*this, "IncreaseRodad", rodadGetType);
    m_Core.rodadPaid += paid;
    m_Core.rodadBonus += bonus;
    Events().onIncreaseRodadAchievement.Raise(paid + bonus);
    if (!skipSendEvent) Events().onIncreaseRodad.Raise(paid + bonus);

    RulesHost& host = RulesHost::Instance();
    // The paid part is logged only when there is one, whereas the bonus part is logged on every
    // grant, even at zero.
    if (paid > 0) host.LogCashMoneyGet({k_PaidPart, paid, m_Core.rodadPaid, rodadGetType});
    host.LogCashMoneyGet({k_BonusPart, bonus, m_Core.rodadBonus, rodadGetType});
}

void SaveData::DecreaseRodad(int64_t value, bool skipSendEvent, std::string_view rodadUseType) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "DecreaseRodad", rodadUseType);
    // Paid Rodad is spent first. With 80 paid and 100 bonus, a price of 120 takes all 80 paid and
    // 40 bonus, leaving 60 bonus. If both parts fall short, the bonus stops at zero.
    const int64_t usedPaid = std::min(value, m_Core.rodadPaid);
    const int64_t usedBonus = value - usedPaid;
    m_Core.rodadPaid -= usedPaid;
    if (usedBonus > 0) m_Core.rodadBonus = std::max<int64_t>(m_Core.rodadBonus - usedBonus, 0);
    if (!skipSendEvent) Events().onDecreaseRodad.Raise(value);

    RulesHost& host = RulesHost::Instance();
    if (usedPaid > 0) host.LogCashMoneyUse({k_PaidPart, usedPaid, m_Core.rodadPaid, rodadUseType});
    if (usedBonus > 0) host.LogCashMoneyUse({k_BonusPart, usedBonus, m_Core.rodadBonus, rodadUseType});
}

void SaveData::DecreaseALLRodad() {
    const WalletEntry entry(*this, "DecreaseALLRodad");
    // Read before the parts are cleared, because the event needs the amount that was there.
    const int64_t removed = rodad();
    m_Core.rodadPaid = 0;
    m_Core.rodadBonus = 0;
    Events().onDecreaseRodad.Raise(removed);
    RulesHost::Instance().LogCashMoneyUse({k_PaidPart, 0, 0, "ALLDecreaseRodad"});
}

// Moves offerwall balance into the bonus part of Rodad. The balance is lowered before the grant,
// so a handler of the Rodad events already sees it reduced, and the offerwall event comes last,
// after the section has been saved.
void SaveData::BalanceToRodad(int currency, std::string_view rewardType, bool skipSendEvent) {
    const WalletEntry entry(*this, "BalanceToRodad", rewardType);
    SetBalance(std::max(balance() - currency, 0));
    IncreaseRodad(currency, 0, skipSendEvent, rewardType);
    SaveWqzNet();
    Events().onOfferwallBalance.Raise();
}

void SaveData::IncreaseMoonstone(int64_t value, std::string_view getType) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "IncreaseMoonstone", getType);
    m_Core.moonstone += value;
    Events().onChangeMoonstone.Raise();
    Events().onIncreaseMoonstone.Raise(value);
    RulesHost::Instance().LogGameMoneyGet({GameMoneyType::MoonStone, value, m_Core.moonstone, getType});
}

void SaveData::DecreaseMoonstone(int64_t value, std::string_view useType) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "DecreaseMoonstone", useType);
    m_Core.moonstone -= value;
    Events().onChangeMoonstone.Raise();
    RulesHost::Instance().LogGameMoneyUse({GameMoneyType::MoonStone, value, m_Core.moonstone, useType});
}

void SaveData::IncreasePowder(int64_t value) {
    const WalletEntry entry(*this, "IncreasePowder");
    m_Core.powder += value;
    Events().onIncreasePowder.Raise(value);
}

void SaveData::DecreasePowder(int64_t value) {
    const WalletEntry entry(*this, "DecreasePowder");
    m_Core.powder -= value;
}

void SaveData::IncreaseTimeShard(int64_t value) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "IncreaseTimeShard");
    m_Core.timeShard += value;
    Events().onChangeTimeShard.Raise();
    Events().onEarnTimeShard.Raise(value);
}

void SaveData::DecreaseTimeShard(int64_t value) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "DecreaseTimeShard");
    m_Core.timeShard -= value;
    Events().onChangeTimeShard.Raise();
}

void SaveData::IncreaseSurvivor(int64_t value) {
    // The limit applies to all citizens and not just to free survivors. With a maximum of 1000 and
    // 990 citizens, rescuing 25 adds 10; with no room left nothing changes and no event is raised.
    const int64_t room = TruncateAmount(GameData::Constant(MetaData::k_ConstantID_SurvivorMax)) - m_Core.totalCitizen;
    value = std::min(value, room);
    if (value <= 0) return;
    const WalletEntry entry(*this, "IncreaseSurvivor", "rescue");
    m_Core.survivor += value;
    // Both counters rise by the same trimmed amount, but DecreaseSurvivor lowers only the first,
    // so the total keeps those already used.
    m_Core.totalCitizen += value;
    StatisticsManager::Instance().IncreaseStatistics(MetaData::k_Statistics_Survivor, static_cast<double>(value));
    Events().onSurvivorChanged.Raise();
    RulesHost::Instance().LogGameMoneyGet({GameMoneyType::Citizen, value, m_Core.totalCitizen, "rescue"});
}

void SaveData::DecreaseSurvivor(int64_t value) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "DecreaseSurvivor");
    m_Core.survivor = std::max<int64_t>(m_Core.survivor - value, 0);
    Events().onSurvivorChanged.Raise();
}

void SaveData::IncreaseSettler(int64_t value) {
    const WalletEntry entry(*this, "IncreaseSettler");
    // Settlers cannot be raised above the citizen total: with 500 citizens and 480 settlers, a
    // request for 50 adds 20.
    value = std::min(value, m_Core.totalCitizen - m_Core.settler);
    if (value > 0) m_Core.settler += value;
}

void SaveData::DecreaseSettler(int64_t value) {
    const WalletEntry entry(*this, "DecreaseSettler");
    if (value > 0) m_Core.settler = std::max<int64_t>(m_Core.settler - value, 0);
}

int64_t SaveData::totalCitizen() {
    // A save may still keep the count among its statistics; the first read moves it to the wallet.
    const int64_t counted = TruncateAmount(GetTimeTravelStatistics(MetaData::k_Statistics_Survivor));
    // The old count replaces the wallet's value and is then zeroed, so that a later read does not
    // overwrite citizens rescued since. This move is why the getter is not const.
    if (counted > 0) {
        m_Core.totalCitizen = counted;
        StatisticsManager::Instance().SetTimeTravelStatistics(MetaData::k_Statistics_Survivor, 0);
    }
    return m_Core.totalCitizen;
}

void SaveData::IncreaseTicket(int value) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "IncreaseTicket");
    // Tickets stop at the daily maximum: with a maximum of 5, adding 3 to 4 gives 5.
    m_Core.ticket = std::min(m_Core.ticket + value, TicketDayMax());
    Events().onChangeTicket.Raise();
}

void SaveData::DecreaseTicket(int value) {
    if (value <= 0) return;
    const WalletEntry entry(*this, "DecreaseTicket");
    m_Core.ticket = std::max(m_Core.ticket - value, 0);
    Events().onChangeTicket.Raise();
}

// Fills the tickets up to the daily maximum whatever the count was, and raises no ticket event.
void SaveData::ResetTicket() {
    const WalletEntry entry(*this, "ResetTicket");
    m_Core.ticket = TicketDayMax();
}
