#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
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
    std::optional<double> firstBoss, firstDefeat, comeback, torvanax, firstCard;
    Gap nothingToBuy, nothingBought, nothingNew;
    /// A game that has moved on to other cities must still offer something to buy there.
    Gap nothingToBuyInAll{.span = std::numeric_limits<double>::infinity()};
    std::vector<Arrival> arrivals;
    int bossesBeaten = 0;
    /// How often each of the early bosses won before it fell, or so far.
    int defeatsByBoss[k_EarlyBosses] = {};
    int longestDefeatStreak = 0;

    /// Call it several times a second, once the battle is up. Fails the script when the game has stalled.
    void Observe(double now);
    void PrintSummary() const;

private:
    struct Snapshot {
        std::string city;
        int stage = 0;
        int bosses = 0;
        int torvanaxes = 0;
        bool isDefeated = false;
        double coin = 0;
        double dps = 0;
        /// Of each building that stands.
        std::map<std::string, int> grades;
        /// The cards waiting to be played again.
        std::vector<std::string> coolingCards;

        static Snapshot Take();
    };

    void NoteFights(const Snapshot& state);
    void NoteBuildings(const Snapshot& state);
    void NoteCards(const Snapshot& state);
    void TimeWave();
    void Announce(const std::string& milestone);

    double m_Now = 0;
    std::optional<Snapshot> m_Last;
    double m_LastIncome = 0;
    int m_Defeats = 0;
    int m_DefeatStreak = 0;
    std::string m_StreakEnemy;
    std::optional<double> m_WaveStart;
    /// How long each wave since the last giant took.
    std::vector<double> m_WaveSeconds;
};
