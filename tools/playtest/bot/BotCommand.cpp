#include <algorithm>

#include "tools/playtest/Command.h"
#include "tools/playtest/Value.h"
#include "tools/playtest/bot/Bot.h"

namespace {

PaceLog& LastPace() {
    static PaceLog pace;
    return pace;
}

void RunBot(Playthrough& play, Arguments& arguments) {
    const double seconds = arguments.TakeSeconds();
    const double tappingSeconds = arguments.Accept("tapping") ? arguments.TakeSeconds() : seconds;
    const BotProfile profile = arguments.Accept("casual") ? BotProfile::Casual() : BotProfile::Keen();
    const bool watchesMemory = arguments.Accept("memory");
    arguments.Finish();
    Bot bot(play, tappingSeconds, profile);
    if (watchesMemory) bot.WatchMemory();
    bot.Play(seconds);
    bot.pace().PrintSummary();
    LastPace() = bot.pace();
}

double MinutesTo(std::optional<double> seconds) {
    if (!seconds) throw Value::Unavailable("the bot never got that far");
    return *seconds / 60;
}

const Command k_Bot("bot", "TIME [tapping TIME] [casual] [memory]",
                    "Plays sensibly, or as one who taps twice a second and buys the cheapest thing, and prints when "
                    "it reached each milestone; with memory, also what the process holds each game hour, failing "
                    "when the second half grew.",
                    &RunBot);

const Value k_FirstBoss("pace.firstBossMinute", [] { return MinutesTo(LastPace().firstBoss); });
const Value k_FirstDefeat("pace.firstDefeatMinute", [] { return MinutesTo(LastPace().firstDefeat); });
const Value k_Comeback("pace.comebackMinutes", [] { return MinutesTo(LastPace().comeback); });
const Value k_Torvanax("pace.torvanaxMinute", [] { return MinutesTo(LastPace().torvanax); });
const Value k_BossesBeaten("pace.bossesBeaten", [] { return LastPace().bossesBeaten; });
const Value k_MostDefeats("pace.mostDefeatsByAnEarlyBoss", [] { return std::ranges::max(LastPace().defeatsByBoss); });
const Value k_DefeatStreak("pace.longestDefeatStreak", [] { return LastPace().longestDefeatStreak; });
const Value k_FirstCard("pace.firstCardMinute", [] { return MinutesTo(LastPace().firstCard); });
const Value k_FirstShop("pace.firstShopMinute", [] { return MinutesTo(LastPace().firstShop); });
const Value k_FirstHero("pace.firstHeroMinute", [] { return MinutesTo(LastPace().firstHero); });
const Value k_FirstMoonRun("pace.firstMoonRunMinute", [] { return MinutesTo(LastPace().firstMoonRun); });
const Value k_MoonRunsStarted("pace.moonRunsStarted", [] { return LastPace().moonRunsStarted; });
const Value k_MoonRunsCollected("pace.moonRunsCollected", [] { return LastPace().moonRunsCollected; });
const Value k_RodadEarned("pace.rodadEarned", [] { return LastPace().rodad->earned; });
const Value k_RodadSpent("pace.rodadSpent", [] { return LastPace().rodad->spent; });
const Value k_FirstTrip("pace.firstTimeTravelMinute", [] { return MinutesTo(LastPace().firstTimeTravel); });
const Value k_BestBefore("pace.bestBeforeTripMinutes", [] {
    const auto& best = LastPace().previousBest;
    return MinutesTo(best ? std::optional(best->after) : std::nullopt);
});
const Value k_BestAfter("pace.bestAfterTripMinutes", [] { return MinutesTo(LastPace().rebound); });
const Value k_NothingToBuy("pace.nothingToBuySeconds", [] { return LastPace().nothingToBuy.longest; });
const Value k_NothingToBuyInAll("pace.nothingToBuyInAllSeconds", [] { return LastPace().nothingToBuyInAll.longest; });
/// Of the runs that followed another and have got back to its best stage, or taken longer than it did.
const Value k_LaterRuns("pace.laterRuns", [] { return LastPace().Reruns().size(); });
const Value k_SlowerRuns("pace.slowerLaterRuns", [] {
    return std::ranges::count_if(LastPace().Reruns(), [](const PaceLog::Rerun& run) { return !run.isFaster(); });
});
/// In percent of the forerunner's time: 10 when the run that gained least got back a tenth sooner.
const Value k_SmallestGain("pace.smallestLaterRunGainPercent", [] {
    const std::optional<double> gain = LastPace().SmallestRerunGain();
    if (!gain) throw Value::Unavailable("no run followed another");
    return 100 * *gain;
});
const Value k_ArtifactsDrawn("pace.artifactsDrawn", [] { return LastPace().artifactsDrawn; });
const Value k_ArtifactLevels("pace.artifactLevels", [] { return LastPace().artifactLevels; });
const Value k_BoostedTrips("pace.boostedTrips", [] { return LastPace().boostedTrips; });
const Value k_AchievementClaims("pace.achievementClaims", [] { return LastPace().achievementClaims; });
const Value k_MailsCollected("pace.mailsCollected", [] { return LastPace().mailsCollected; });
/// The longest time with nothing to buy, claim or collect within any one hour of the run.
const Value k_NothingToDoInAnHour("pace.nothingToDoInAnHourSeconds", [] {
    const std::vector<double>& hours = LastPace().nothingToDoByHour.longest;
    return hours.empty() ? 0 : std::ranges::max(hours);
});
/// When a battle city could first be dispatched to: "pace.unlockMinute.Moon".
const Value k_UnlockMinute("pace.unlockMinute.", [](const std::string& city) {
    for (const auto& [id, at] : LastPace().unlocks) {
        if (id == city) return MinutesTo(at);
    }
    throw Value::Unavailable("no battle city " + city);
});
/// When the last of the battle cities could first be dispatched to.
const Value k_LastUnlock("pace.lastUnlockMinute", [] {
    double last = 0;
    for (const auto& [id, at] : LastPace().unlocks) last = std::max(last, MinutesTo(at));
    return last;
});
const Value k_FirstDungeon("pace.firstDungeonMinute", [] { return MinutesTo(LastPace().firstDungeon); });
const Value k_DungeonRuns("pace.dungeonRuns", [] { return static_cast<int>(LastPace().dungeonRuns.size()); });
const Value k_DungeonClears("pace.dungeonClears", [] {
    return static_cast<int>(std::ranges::count_if(LastPace().dungeonRuns, &PaceLog::DungeonRun::isCleared));
});
const Value k_DungeonDays("pace.dungeonDays", [] { return LastPace().DungeonDays(); });
const Value k_CitiesEntered("pace.citiesEntered", [] { return static_cast<int>(LastPace().arrivals.size()); });

/// When the bot arrived in a city after the first: "pace.arrivalMinute.1" is the second city of the run.
const Value k_ArrivalMinute("pace.arrivalMinute.", [](const std::string& number) {
    const auto& arrivals = LastPace().arrivals;
    const size_t index = std::stoul(number);
    return MinutesTo(index >= 1 && index <= arrivals.size() ? std::optional(arrivals[index - 1].at) : std::nullopt);
});

/// The longest that the first boss of a newly reached city held out, counted from the arrival. One that still holds
/// out at the end counts as long as it has so far, so that an arrival just before the end is no failure.
const Value k_SlowestNewCityBoss("pace.slowestNewCityBossMinutes", [] {
    double slowest = 0;
    for (const auto& arrival : LastPace().arrivals) {
        const double heldOut = arrival.firstBossAfter.value_or(LastPace().elapsed() - arrival.at);
        slowest = std::max(slowest, heldOut / 60);
    }
    return slowest;
});

}  // namespace
