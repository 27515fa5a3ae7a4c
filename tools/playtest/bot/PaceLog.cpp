/*
 * Compares the game's state from one call of Observe to the next and turns the differences into
 * printed milestones, counters and longest gaps, failing the script when the state is broken or
 * stalled. Observe hands a fresh Snapshot to the Note methods, which hold it against m_Last, and
 * puts it in m_Last's place only after them. Premium currency takes another path: a callback on
 * the save's wallet books each change by its reason. Once a first snapshot exists, a dungeon run
 * suspends the comparison and NoteDungeon keeps the clocks going instead. PrintSummary reports
 * what was gathered.
 */
#include "tools/playtest/bot/PaceLog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "engine/scene/World.h"
#include "game/battle/flow/BossTimer.h"
#include "game/battle/monster/Monster.h"
#include "game/core/DateTime.h"
#include "game/core/MetaData.h"
#include "game/shop/missions/MissionManager.h"
#include "game/shop/screen/ShopLoader.h"
#include "game/stage_events/fever/FeverBonus.h"
#include "game/stage_events/fever/FeverTime.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/bot/PackBuyer.h"
#include "tools/playtest/bot/Purchase.h"

namespace {

/// Every hit earns coins, so a game that pays nothing and sells nothing for this long is stuck.
constexpr double k_StallSeconds = 120;

// Fractions are cut off and minutes do not roll over into hours: 3725.9 gives 62:05.
std::string AsClock(std::optional<double> seconds) {
    if (!seconds) return "never";
    const auto whole = static_cast<int>(*seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string Describe(const PaceLog::Gap& gap) {
    return fmt::format("{:.0f} s, from {}", gap.longest, AsClock(gap.longestFrom));
}

// The city's place in the table, by which runs that ended in different cities are ranked; an id
// that the table lacks comes after them all.
int CityOrder(const std::string& city) {
    const auto& cities = GameData::Instance().cities;
    return static_cast<int>(std::distance(cities.begin(), cities.find(city)));
}

// Takes its own copy to sort. The first figure is the middle wave, the upper one of two: 5, 7, 9
// and 20 seconds give 9, and at most 20.
std::string DescribeWaves(std::vector<double> seconds) {
    if (seconds.empty()) return {};
    std::ranges::sort(seconds);
    return fmt::format("; waves {:.0f} s, at most {:.0f}", seconds[seconds.size() / 2], seconds.back());
}

}  // namespace

std::string PaceLog::Best::Describe() const {
    return fmt::format("stage {} of {}", stage, city);
}

// The gap is measured before the event is noted, so the wait that ends now counts in full: with
// the last event at 10, one at 45 makes a gap of 35 from 10. A wait still going on counts too, but
// nothing after the span does.
void PaceLog::Gap::Update(double now, bool happens) {
    if (now <= span && now - last > longest) {
        longest = now - last;
        longestFrom = last;
    }
    if (happens) last = now;
}

// A wait across the turn of an hour is split between the two: with the last event at 3500, a call
// at 3700 counts 100 seconds for the second hour, as that hour began at 3600.
void PaceLog::HourlyGap::Update(double now, bool happens) {
    constexpr double k_Hour = 60 * 60;
    const auto hour = static_cast<size_t>(now / k_Hour);
    if (longest.size() <= hour) longest.resize(hour + 1);
    longest[hour] = std::max(longest[hour], now - std::max(last, static_cast<double>(hour) * k_Hour));
    if (happens) last = now;
}

PaceLog::Snapshot PaceLog::Snapshot::Take() {
    const CitySave& city = *Save().currentCity();
    Snapshot state{
        .city = Save().currentCityID(),
        .stage = city.stage,
        .bosses = city.bossIndex,
        .torvanaxes = city.torvanaxIndex,
        .isDefeated = city.defeat,
        .trips = static_cast<int>(StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_TimeTravel)),
        .coin = Save().coin().ToDouble(),
        .dps = Purchase::Firepower(0)};
    for (const auto& [id, building] : city.buildings) {
        // Only what has been built is listed, so that NoteBuildings can take an id that turns up
        // for a new building.
        if (building->level > 0) state.grades[id] = building->grade;
        state.levels += building->level;
    }
    for (const auto& [id, card] : Save().GetKaijuCards()) {
        if (card->coolTime > 0) state.coolingCards.push_back(id);
    }
    state.rodad = Save().rodad();
    // An area counts until its reward is taken, so a run that is over but not collected is still
    // among these.
    state.areasAtWork = static_cast<int>(
        std::ranges::count_if(Save().GetAllArea(), [](const auto& entry) { return !entry.second->isReceiveReward; }));
    const DateTime now = DateTime::UtcNow();
    // The order matters: NoteSpending reads the mail at index 2. The rest is only compared as a
    // whole, to see that a claim came up or was taken.
    state.claimable = {
        static_cast<int>(std::ranges::count_if(MissionManager::PlayedMissions(), &MissionSave::cleared)),
        static_cast<int>(std::ranges::count_if(Save().GetAllAchievements(),
                                               [](const auto& entry) { return entry.second->canReceiveReward(); })),
        Save().MailCnt(),
        static_cast<int>(std::ranges::count_if(
            Save().GetAllArea(), [&](const auto& entry) { return Save().CanReceiveRewardArea(entry.first, now); })),
        PackBuyer::FreePackReady() ? 1 : 0,
        Save().loginBonus().CanTakeStamp(now) ? 1 : 0};
    for (const auto& [id, artifact] : Save().GetArtifacts()) {
        ++state.artifacts;
        state.artifactLevels += artifact->level;
    }
    for (const auto& [id, achievement] : Save().GetAllAchievements()) state.achievementSteps += achievement->step;
    return state;
}

// On the first call m_Last becomes the new state itself, so the comparisons below find no change
// and need no case of their own.
void PaceLog::Observe(double now) {
    m_Now = now;
    // Comes before the dungeon's early return, so that what a run earns is booked as well.
    WatchWallet();
    // A dungeon run stands in for the city, whose figures wait for the return.
    if (Dungeon::isDungeon && m_Last) return NoteDungeon();
    if (m_IsInDungeon) NoteDungeonLeft();
    const Snapshot state = Snapshot::Take();
    // The sum is infinite or not a number as soon as either figure is, so one test covers both.
    if (!std::isfinite(state.coin + state.dps) || state.coin < 0) Fail("{} coins, {} DPS", state.coin, state.dps);
    // A trip lands in the first city, whose arrival would hide it.
    if (m_Last && state.trips > m_Last->trips) NoteTrip();
    // Each city counts its own stages, bosses and buildings, so a new one is measured from its arrival.
    if (m_Last && m_Last->city != state.city) {
        // With the arrival's own state as the one before, the differences below are nil, and the
        // new city's smaller figures are not taken for purchases or beaten bosses.
        m_Last = state;
        m_LastIncome = now;
        arrivals.push_back({.city = state.city, .at = now});
        Announce(fmt::format("arrived in {} with {} coins", state.city, NumberSet(state.coin).ToString()));
    }
    if (!m_Last) m_Last = state;

    // A long spree in the city's list earns nothing, but it is no stall.
    const bool hasBought = state.coin < m_Last->coin || state.dps > m_Last->dps || state.levels > m_Last->levels;
    // With the last income at 300 seconds, the script fails once the clock is past 420, and names
    // 5:00 as the time since.
    if (state.coin > m_Last->coin || hasBought) m_LastIncome = now;
    if (now - m_LastIncome > k_StallSeconds)
        Fail("stalled: nothing was earned or bought since {}", AsClock(m_LastIncome));

    // A purchase just made counts as a chance to buy, even if it left too few coins for another.
    const bool canBuy = hasBought || Purchase::IsAnyAffordable();
    nothingToBuy.Update(now, canBuy);
    // Fed like the one above; the summary gives that one for the opening and this one for the
    // whole run.
    nothingToBuyInAll.Update(now, canBuy);
    // A reward left standing is no new thing to do each second: what counts is one that comes up, or is taken.
    const bool hasNewClaim = state.claimable != m_Last->claimable;
    nothingToDoByHour.Update(now, canBuy || hasNewClaim);
    nothingBought.Update(now, hasBought);
    // Only lets the open wait grow; Announce is what ends it, for whichever milestone comes.
    nothingNew.Update(now, false);
    TimeWave();
    NoteFights(state);
    NoteBuildings(state);
    NoteCards(state);
    NoteVisits();
    NoteColony(state);
    NoteRodad(state);
    NoteSpending(state);
    NoteUnlocks();
    NoteRuns(state);
    m_Last = state;
}

// A wave lasts from the first call that sees a hittable enemy, other than a giant, to the first
// that does not. The exchange reads the start and clears it in one step, so each wave is stored
// once.
void PaceLog::TimeWave() {
    const Monster& enemy = Monster::Instance();
    const bool isFighting = !enemy.isGiant() && enemy.IsHittable();
    if (isFighting && !m_WaveStart) m_WaveStart = m_Now;
    if (!isFighting && m_WaveStart) m_WaveSeconds.push_back(m_Now - *std::exchange(m_WaveStart, std::nullopt));
}

void PaceLog::NoteFights(const Snapshot& state) {
    const Monster& enemy = Monster::Instance();
    // The flag may stay up over several calls; only its rise is a defeat.
    if (state.isDefeated && !m_Last->isDefeated) {
        ++m_Defeats;
        if (!firstDefeat) firstDefeat = m_Now;
        // Every city counts its bosses from the first again; the early bosses are the first city's.
        if (arrivals.empty() && !enemy.isTorvanax() && state.bosses < k_EarlyBosses) ++defeatsByBoss[state.bosses];
        // The exchange gives the enemy of the defeat before and stores this one. Losses to A, A
        // and B make streaks of 1, 2 and 1; a win in between has set the count to 0, so the next
        // loss is 1 again.
        m_DefeatStreak = enemy.monsterID == std::exchange(m_StreakEnemy, enemy.monsterID) ? m_DefeatStreak + 1 : 1;
        if (m_Now <= k_StreakSeconds) longestDefeatStreak = std::max(longestDefeatStreak, m_DefeatStreak);
        // Divided before it is converted, so that only the ratio has to fit a double and not the
        // healths themselves.
        const double left = (enemy.damageable->currentHealth() / enemy.maxHealth).ToDouble();
        Announce(fmt::format("lost to {} with {:.0f} % left", enemy.monsterID, 100 * left));
    }
    if (state.bosses == m_Last->bosses && state.torvanaxes == m_Last->torvanaxes) return;

    m_DefeatStreak = 0;
    bossesBeaten = state.bosses;
    // The reference picks which of the two firsts this win may set; a later win of the same kind
    // leaves it as it is.
    std::optional<double>& first = enemy.isTorvanax() ? torvanax : firstBoss;
    if (!first) first = m_Now;
    // Set once, by the first win after the first defeat: lost at 400 and won at 520 is a comeback
    // of 120.
    if (firstDefeat && !comeback) comeback = m_Now - *firstDefeat;
    if (!arrivals.empty() && !enemy.isTorvanax() && !arrivals.back().firstBossAfter)
        arrivals.back().firstBossAfter = m_Now - arrivals.back().at;
    // The exchange empties the list, so the next boss is reported with only the waves fought since
    // this one.
    Announce(fmt::format("beat {} in {:.0f} s{}", enemy.monsterID, BossTimer::Instance().clearTime(),
                         DescribeWaves(std::exchange(m_WaveSeconds, {}))));
}

void PaceLog::NoteBuildings(const Snapshot& state) {
    // Grades count from 0 in the save and from 1 in the print: a change from 0 to 1 reads as grade
    // 2. The lookup for a new id comes first, since at() would throw on it.
    for (const auto& [id, grade] : state.grades) {
        if (!m_Last->grades.contains(id)) {
            Announce("built " + id);
        } else if (m_Last->grades.at(id) != grade) {
            Announce(fmt::format("raised {} to grade {}", id, grade + 1));
        }
    }
}

void PaceLog::NoteCards(const Snapshot& state) {
    // A card that has just gone on cool time has just been played.
    for (const std::string& id : state.coolingCards) {
        // It was cooling at the last call too, so its play has been announced.
        if (std::ranges::find(m_Last->coolingCards, id) != m_Last->coolingCards.end()) continue;
        if (!firstCard) firstCard = m_Now;
        Announce("played " + id);
    }
}

void PaceLog::NoteVisits() {
    // Once the time is set, the search through the scene is skipped.
    if (!firstShop && std::ranges::any_of(World::FindAll<ShopLoader>(), &ShopLoader::IsActiveInHierarchy)) {
        firstShop = m_Now;
        Announce("opened the shop");
    }
    if (!firstHero && !Save().GetHeros().empty()) {
        firstHero = m_Now;
        Announce("hired " + Save().GetHeros().begin()->first);
    }
}

void PaceLog::NoteColony(const Snapshot& state) {
    // A trip through time leaves the colony as it is, so runs are counted by the areas that change.
    const int change = state.areasAtWork - m_Last->areasAtWork;
    if (change > 0) {
        if (!firstMoonRun) firstMoonRun = m_Now;
        moonRunsStarted += change;
        Announce(fmt::format("sent settlers to {} of the Moon's areas", state.areasAtWork));
    } else if (change < 0) {
        moonRunsCollected -= change;
        Announce(fmt::format("collected {} of the Moon's runs", -change));
    }
}

void PaceLog::NoteRodad(const Snapshot& state) {
    // Announces a falling balance only; sums of what was earned and spent come from the wallet's
    // callback instead.
    const int64_t change = state.rodad - m_Last->rodad;
    if (change < 0) Announce(fmt::format("spent {} premium currency, keeping {}", -change, state.rodad));
}

void PaceLog::NoteSpending(const Snapshot& state) {
    // A new artifact comes at level 1, so levels bought are what the levels gained beyond the draws.
    const int drawn = state.artifacts - m_Last->artifacts;
    // With artifacts going from 3 to 4 and their levels from 10 to 13 in all, one was drawn and
    // two levels were bought.
    const int levels = state.artifactLevels - m_Last->artifactLevels - drawn;
    // A fall in either figure adds nothing, so the totals never go down.
    artifactsDrawn += std::max(drawn, 0);
    artifactLevels += std::max(levels, 0);
    if (levels > 0) Announce(fmt::format("raised an artifact by {} level{}", levels, levels > 1 ? "s" : ""));
    const int claims = state.achievementSteps - m_Last->achievementSteps;
    if (claims > 0) {
        achievementClaims += claims;
        Announce(fmt::format("claimed {} achievement goal{}", claims, claims > 1 ? "s" : ""));
    }
    // Mail only ever leaves the box by being collected.
    const int mails = m_Last->claimable[2] - state.claimable[2];
    if (mails > 0) {
        mailsCollected += mails;
        Announce(fmt::format("collected {} mail{}", mails, mails > 1 ? "s" : ""));
    }
}

// Subscribes once to each save object it meets: the address is remembered, and when Save() gives
// another object, that one is subscribed to in its turn.
void PaceLog::WatchWallet() {
    if (m_WatchedSave == &Save()) return;
    m_WatchedSave = &Save();
    // The save may outlive this log, so the callback holds the book weakly and does nothing once
    // it is gone.
    Save().onWalletOperation.Add([book = std::weak_ptr(rodad)](const WalletOperation& operation) {
        const int64_t change = operation.after.rodad - operation.before.rodad;
        const auto open = book.lock();
        if (!open || change == 0) return;
        (change > 0 ? open->earned : open->spent) += std::abs(change);
        const std::string_view reason = operation.reason.empty() ? "unnamed" : operation.reason;
        // These sums keep their sign, unlike earned and spent: 50 paid for time_travel adds 50 to
        // spent and -50 under "on time_travel", the key that NoteTrip looks up.
        open->byReason[fmt::format("{} {}", change > 0 ? "from" : "on", reason)] += change;
    });
}

void PaceLog::NoteUnlocks() {
    const auto isUnlocked = [](const std::string& id) {
        const auto city = Save().GetCity(id);
        return city && city->phase != CitySave::Phase::Lock;
    };
    // What is open when the bot begins was open from the start.
    if (unlocks.empty()) {
        // Fills the list once, with the cities in use that have waves; one still locked gets no
        // time until the loop below sees it open.
        for (const auto& [id, row] : GameData::Instance().cities) {
            if (row->use && row->useWave) unlocks.emplace_back(id, isUnlocked(id) ? std::optional(0.0) : std::nullopt);
        }
    }
    for (auto& [id, at] : unlocks) {
        if (at || !isUnlocked(id)) continue;
        at = m_Now;
        Announce("unlocked " + id);
    }
}

std::vector<PaceLog::Rerun> PaceLog::Reruns() const {
    std::vector<Rerun> reruns = m_Reruns;
    // The run in progress joins the finished ones with its length so far. Before the first trip
    // there is none to compare it with.
    if (previousBest) reruns.push_back({.before = *previousBest, .rebound = rebound, .length = m_Now - m_RunStart});
    // A run that travelled on, or was still going, before its forerunner's time was up says nothing either way.
    std::erase_if(reruns, [](const Rerun& rerun) { return !rerun.isDecided(); });
    return reruns;
}

std::optional<double> PaceLog::SmallestRerunGain() const {
    const std::vector<Rerun> reruns = Reruns();
    // The minimum of an empty range is undefined, so this case must leave first.
    if (reruns.empty()) return std::nullopt;
    return std::ranges::min(reruns, {}, &Rerun::gain).gain();
}

void PaceLog::NoteTrip() {
    if (!firstTimeTravel) firstTimeTravel = m_Now;
    // The book holds spending as a negative sum, turned positive here. The trip was boosted if
    // that sum differs from the one at the trip before: from 0 to 50 it was, and if it is still 50
    // at the next trip, that one was not.
    const auto boosts = rodad->byReason.find("on time_travel");
    const int64_t boostsPaid = boosts == rodad->byReason.end() ? 0 : -boosts->second;
    const bool isBoosted = std::exchange(m_BoostsPaid, boostsPaid) != boostsPaid;
    if (isBoosted) ++boostedTrips;
    // The run that ends here is filed against its forerunner, which must happen before the lines
    // below overwrite the best, the rebound and the start.
    if (previousBest) m_Reruns.push_back({.before = *previousBest, .rebound = rebound, .length = m_Now - m_RunStart});
    previousBest = m_RunBest;
    rebound.reset();
    // m_Last is still the state before the trip, so the line is printed with the stage that was
    // left behind.
    Announce(fmt::format("travelled in time{}, from a best of {} reached {} into the run", isBoosted ? " boosted" : "",
                         m_RunBest.Describe(), AsClock(m_RunBest.after)));
    m_RunStart = m_Now;
    m_RunBest = {};
}

void PaceLog::NoteRuns(const Snapshot& state) {
    const Best here{
        .city = state.city, .order = CityOrder(state.city), .stage = state.stage, .after = m_Now - m_RunStart};
    if (here.IsBeyond(m_RunBest)) m_RunBest = here;
    // Drawing level is enough: the run is back as soon as the old best is no longer ahead of it.
    // Having set the rebound, it is not announced again until the next trip clears it.
    if (previousBest && !rebound && !previousBest->IsBeyond(here)) {
        rebound = m_Now - m_RunStart;
        Announce(fmt::format("back at {} after {}, against {} the run before", previousBest->Describe(),
                             AsClock(rebound), AsClock(previousBest->after)));
    }
}

void PaceLog::NoteDungeon() {
    if (!m_IsInDungeon) {
        m_IsInDungeon = true;
        // The balances at the entry, from which the reward is worked out: 120 powder here and 200
        // at the finish is a reward of 80.
        m_PowderBefore = Save().powder();
        m_MoonstoneBefore = Save().moonstone();
        m_RodadBefore = Save().rodad();
        dungeonRuns.push_back({.dungeon = Dungeon::dungeonID,
                               .level = Dungeon::GetCurrentLevel(),
                               .at = m_Now,
                               .day = DateTime::Now().ToString("yyyy-MM-dd")});
        if (!firstDungeon) firstDungeon = m_Now;
        Announce(fmt::format("entered {} at level {}", Dungeon::dungeonID, Dungeon::GetCurrentLevel()));
    }
    // The clear pays as its last monster falls, before the finish shows.
    DungeonRun& run = dungeonRuns.back();
    // The flag lets the reward be read once, though the finish may stay on show for many calls.
    if (!run.isCleared && FeverTime::Instance().feverBonus->dungeonFinishObject->IsActive()) {
        run.isCleared = true;
        run.powder = Save().powder() - m_PowderBefore;
        run.moonstone = Save().moonstone() - m_MoonstoneBefore;
        run.rodad = Save().rodad() - m_RodadBefore;
        Announce(fmt::format("cleared {} level {} for {} powder, {} moonstone and {} premium currency", run.dungeon,
                             run.level, run.powder, run.moonstone, run.rodad));
    }
    // A run is play of its own, with its reward to win: no stall, and no wait with nothing to do.
    m_LastIncome = m_Now;
    // The gap between purchases is not updated here, so time in a dungeon still counts as time
    // without one.
    nothingToBuy.Update(m_Now, true);
    nothingToBuyInAll.Update(m_Now, true);
    nothingToDoByHour.Update(m_Now, true);
}

void PaceLog::NoteDungeonLeft() {
    m_IsInDungeon = false;
    // A wave begun in the city before the run would otherwise be timed with the whole run in it.
    m_WaveStart.reset();
    const DungeonRun& run = dungeonRuns.back();
    Announce(fmt::format("left {} after {}{}", run.dungeon, AsClock(m_Now - run.at),
                         run.isCleared ? "" : ", its time having run out"));
}

// Counts different dates of entry: two runs on one day are one, and a run that goes past midnight
// belongs to the day it began.
int PaceLog::DungeonDays() const {
    std::vector<std::string> days;
    for (const DungeonRun& run : dungeonRuns) {
        if (std::ranges::find(days, run.day) == days.end()) days.push_back(run.day);
    }
    return static_cast<int>(days.size());
}

// Needs m_Last for the stage. Called from the Note methods, it shows the stage of the call before,
// beside the DPS of this moment.
void PaceLog::Announce(const std::string& milestone) {
    nothingNew.Update(m_Now, true);
    fmt::print("{:>6}  stage {:<3}  DPS {:>9}  {}\n", AsClock(m_Now), m_Last->stage,
               NumberSet(Purchase::Firepower(0)).ToString(), milestone);
}

void PaceLog::PrintSummary() const {
    if (!m_Last) Fail("the battle never began");
    fmt::print("After {}: stage {}, {} defeats\n", AsClock(m_Now), m_Last->stage, m_Defeats);
    for (const auto& [id, building] : Save().currentCity()->buildings) {
        // The floor of 1 keeps a city without any DPS from dividing by zero.
        fmt::print("  {:<11} level {:<3} {:>3.0f} % of the DPS\n", id, building->level,
                   100 * building->dps().ToDouble() / std::max(m_Last->dps, 1.0));
    }
    fmt::print("first boss beaten: {}\n", AsClock(firstBoss));
    fmt::print("first defeat: {}\n", AsClock(firstDefeat));
    fmt::print("overcome after: {}\n", AsClock(comeback));
    fmt::print("Torvanax beaten: {}\n", AsClock(torvanax));
    fmt::print("first card played: {}\n", AsClock(firstCard));
    fmt::print("shop first opened: {}\n", AsClock(firstShop));
    fmt::print("first hero: {}\n", AsClock(firstHero));
    fmt::print("first Moon run: {}; {} sent, {} collected\n", AsClock(firstMoonRun), moonRunsStarted,
               moonRunsCollected);
    fmt::print("premium currency: {} earned, {} spent\n", rodad->earned, rodad->spent);
    // What was spent shows here as a negative sum.
    for (const auto& [reason, sum] : rodad->byReason) fmt::print("  {} {}\n", reason, sum);
    fmt::print("first time travel: {}\n", AsClock(firstTimeTravel));
    if (previousBest) {
        fmt::print("{} reached {} into the run before the last trip, and {} after it\n", previousBest->Describe(),
                   AsClock(previousBest->after), AsClock(rebound));
    }
    const std::vector<Rerun> reruns = Reruns();
    for (const Rerun& rerun : reruns) {
        // The sign is turned, so that a gain of 0.2 reads as -20 %, a fifth less time.
        fmt::print("a later run: back at {} after {}, against {} the run before, {:+.0f} %{}\n",
                   rerun.before.Describe(), AsClock(rerun.rebound), AsClock(rerun.before.after), -100 * rerun.gain(),
                   rerun.isFaster() ? "" : ", SLOWER");
    }
    fmt::print("later runs faster than the one before: {} of {}\n", std::ranges::count_if(reruns, &Rerun::isFaster),
               reruns.size());
    if (const std::optional<double> gain = SmallestRerunGain()) {
        fmt::print("the least that a later run gained: {:.0f} %\n", 100 * *gain);
    }
    fmt::print("time shards spent on {} artifacts and {} levels of them; {} boosted trips\n", artifactsDrawn,
               artifactLevels, boostedTrips);
    fmt::print("claimed {} achievement goals and {} mails\n", achievementClaims, mailsCollected);
    for (const auto& [id, at] : unlocks) fmt::print("{} unlocked: {}\n", id, AsClock(at));
    fmt::print("defeats by each of the first bosses:");
    // The place in the row is the number of bosses beaten by then: the first figure is losses with
    // none beaten yet.
    for (const int defeats : defeatsByBoss) fmt::print(" {}", defeats);
    fmt::print("\nmost defeats in a row in the first {:.0f} minutes: {}\n", k_StreakSeconds / 60, longestDefeatStreak);
    fmt::print("In the first {:.0f} minutes, the longest time\n", k_OpeningSeconds / 60);
    fmt::print("  with nothing to buy: {}\n", Describe(nothingToBuy));
    fmt::print("  without a purchase: {}\n", Describe(nothingBought));
    fmt::print("  without a milestone: {}\n", Describe(nothingNew));
    fmt::print("Over the whole run, the longest time with nothing to buy: {}\n", Describe(nothingToBuyInAll));
    fmt::print("In each hour, the longest time with nothing to buy, claim or collect:");
    for (const double seconds : nothingToDoByHour.longest) fmt::print(" {:.0f}", seconds);
    fmt::print(" s\n");
    fmt::print("first dungeon run: {}; {} runs on {} days, {} cleared\n", AsClock(firstDungeon), dungeonRuns.size(),
               DungeonDays(), std::ranges::count_if(dungeonRuns, &DungeonRun::isCleared));
    for (const DungeonRun& run : dungeonRuns) {
        fmt::print("  {} at {}: {} level {}, {}\n", run.day, AsClock(run.at), run.dungeon, run.level,
                   run.isCleared ? fmt::format("cleared for {} powder, {} moonstone, {} premium currency", run.powder,
                                               run.moonstone, run.rodad)
                                 : "out of time");
    }
    for (const Arrival& arrival : arrivals) {
        fmt::print("arrived in {} at {}; its first boss fell after {}\n", arrival.city, AsClock(arrival.at),
                   AsClock(arrival.firstBossAfter));
    }
}
