#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Watches a game from outside: prints each milestone as it is reached, and keeps the figures of its pace.
class PaceLog {
public:
    /// The waits are measured over this much of the start.
    static constexpr double k_OpeningSeconds = 20 * 60;

    /// The longest stretch between two moments of some kind, within the first `span` seconds.
    struct Gap {
        double span = k_OpeningSeconds;
        double last = 0;
        double longest = 0;
        double longestFrom = 0;

        void Update(double now, bool happens);
    };

    /// The longest stretch without some kind of moment in each hour of play, the hour's own share of a stretch that
    /// began before it.
    struct HourlyGap {
        double last = 0;
        std::vector<double> longest;

        void Update(double now, bool happens);
    };

    /// A city reached after the first, and how long its first boss held out after the arrival.
    struct Arrival {
        std::string city;
        double at = 0;
        std::optional<double> firstBossAfter;
    };

    /// Defeats in a row by one enemy are counted over this much of the start.
    static constexpr double k_StreakSeconds = 2 * 60 * 60;
    /// The bosses whose defeats are counted one by one.
    static constexpr int k_EarlyBosses = 4;

    /// Each is in seconds of play, and absent until it has happened.
    std::optional<double> firstBoss, firstDefeat, comeback, torvanax, firstCard, firstShop, firstHero, firstMoonRun;
    /// Settlers sent to the Moon's areas, and runs whose reward came home.
    int moonRunsStarted = 0, moonRunsCollected = 0;
    /// Premium currency earned and spent, summed over the wallet's own operations, so that none made during a change
    /// of city or a trip through time is missed.
    struct RodadBook {
        int64_t earned = 0, spent = 0;
        /// What each reason that an operation gave added or took.
        std::map<std::string, int64_t> byReason;
    };
    /// Shared with the wallet's listener, which outlives a copy of the log.
    std::shared_ptr<RodadBook> rodad = std::make_shared<RodadBook>();
    Gap nothingToBuy, nothingBought, nothingNew;
    /// A game that has moved on to other cities must still offer something to buy there.
    Gap nothingToBuyInAll{.span = std::numeric_limits<double>::infinity()};
    /// What the issue of a day's play counts: nothing to buy, and nothing new to claim or collect, nor claimed.
    HourlyGap nothingToDoByHour;
    /// When each battle city could first be dispatched to, in the table's order; the first city is open from the start.
    std::vector<std::pair<std::string, std::optional<double>>> unlocks;
    std::vector<Arrival> arrivals;
    /// The furthest stage of a run, and how long after the run's start it was first reached. Every city starts again at
    /// stage 1, so a stage of a city further down the table lies beyond every stage of those before it.
    struct Best {
        std::string city;
        /// The city's place in the table.
        int order = -1;
        int stage = 0;
        double after = 0;

        bool IsBeyond(const Best& other) const { return std::pair(order, stage) > std::pair(other.order, other.stage); }
        std::string Describe() const;
    };
    std::optional<double> firstTimeTravel;
    /// The best of the run before the last trip, and the time that the run after it took to reach that stage.
    std::optional<Best> previousBest;
    std::optional<double> rebound;
    /// Every run that followed another: the best of the run before, and when this one got back there, if it did.
    struct Rerun {
        Best before;
        std::optional<double> rebound;
        /// How long the run went on, which for the last one is how far it has come.
        double length = 0;

        /// A run that has neither got back nor run out of the time that its forerunner took is still open.
        bool isDecided() const { return rebound || length >= before.after; }
        bool isFaster() const { return rebound && *rebound < before.after; }
        /// How much sooner it got back, as a share of its forerunner's time.
        double gain() const { return 1 - (rebound ? *rebound : length) / before.after; }
    };
    /// Those decided: back at the best before, or out of the time that it took. The last run counts once it is.
    std::vector<Rerun> Reruns() const;
    /// A movie dungeon run, and what its clear paid.
    struct DungeonRun {
        std::string dungeon;
        int level = 0;
        double at = 0;
        /// The local date, by which the dungeons take turns.
        std::string day;
        bool isCleared = false;
        int64_t powder = 0, moonstone = 0, rodad = 0;
    };
    std::vector<DungeonRun> dungeonRuns;
    std::optional<double> firstDungeon;
    /// The days on which the bot ran a dungeon at least once.
    int DungeonDays() const;
    int bossesBeaten = 0;
    /// What the bot bought with time shards and premium currency beyond packs, and the rewards it claimed.
    int artifactsDrawn = 0, artifactLevels = 0, boostedTrips = 0, achievementClaims = 0, mailsCollected = 0;
    /// The least that a later run gained on its forerunner's time, in percent; negative for one that was slower.
    std::optional<double> SmallestRerunGain() const;
    /// How often each of the early bosses won before it fell, or so far.
    int defeatsByBoss[k_EarlyBosses] = {};
    int longestDefeatStreak = 0;

    /// Call it several times a second, once the battle is up. Fails the script when the game has stalled.
    void Observe(double now);
    void PrintSummary() const;
    /// The seconds of play observed so far.
    double elapsed() const { return m_Now; }

private:
    struct Snapshot {
        std::string city;
        int stage = 0;
        int bosses = 0;
        int torvanaxes = 0;
        bool isDefeated = false;
        int trips = 0;
        double coin = 0;
        double dps = 0;
        /// Of each building that stands.
        std::map<std::string, int> grades;
        /// Of all the city's buildings together: a purchase raises it even where the coins are too many to change.
        int levels = 0;
        /// The cards waiting to be played again.
        std::vector<std::string> coolingCards;
        /// The Moon's areas whose settlers are out, or whose reward waits.
        int areasAtWork = 0;
        int64_t rodad = 0;
        /// How many of each kind of reward wait to be claimed or collected: missions, achievements, mail, the Moon's
        /// runs, the free pack and the day's login stamp.
        std::array<int, 6> claimable{};
        /// The artifacts owned and their levels together, and the achievement goals claimed.
        int artifacts = 0, artifactLevels = 0, achievementSteps = 0;

        static Snapshot Take();
    };

    void NoteFights(const Snapshot& state);
    void NoteBuildings(const Snapshot& state);
    void NoteCards(const Snapshot& state);
    void NoteVisits();
    void NoteColony(const Snapshot& state);
    void NoteRodad(const Snapshot& state);
    void NoteSpending(const Snapshot& state);
    void WatchWallet();
    void NoteUnlocks();
    void NoteTrip();
    void NoteRuns(const Snapshot& state);
    void NoteDungeon();
    void NoteDungeonLeft();
    void TimeWave();
    void Announce(const std::string& milestone);

    double m_Now = 0;
    std::optional<Snapshot> m_Last;
    /// The save whose wallet operations are being summed.
    const void* m_WatchedSave = nullptr;
    double m_LastIncome = 0;
    int m_Defeats = 0;
    int m_DefeatStreak = 0;
    std::string m_StreakEnemy;
    std::optional<double> m_WaveStart;
    /// How long each wave since the last giant took.
    std::vector<double> m_WaveSeconds;
    double m_RunStart = 0;
    /// The premium currency that boosted trips had cost at the last trip.
    int64_t m_BoostsPaid = 0;
    Best m_RunBest;
    std::vector<Rerun> m_Reruns;
    bool m_IsInDungeon = false;
    /// The wallet as the dungeon run began.
    int64_t m_PowderBefore = 0, m_MoonstoneBefore = 0, m_RodadBefore = 0;
};
