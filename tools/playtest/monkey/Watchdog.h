#pragma once

#include <optional>
#include <string>

/// Watches a game that is played carelessly, and fails the script when it has come to harm: a negative figure on
/// screen, a spinner that stays up, a pause that nothing holds any more, or a game that no longer moves on. Times are
/// in seconds of play.
class Watchdog {
public:
    /// Something on screen holds the game: a popup, dialogue, tutorial, spinner, fever or defeat.
    static bool IsHeld();

    /// `progressAt` is when the game last moved on, which a restarted process carries over.
    explicit Watchdog(double progressAt) : m_ProgressAt(progressAt) {}

    /// Call it after every move.
    void Observe(double now);
    double progressAt() const { return m_ProgressAt; }

private:
    /// What changes whenever the game moves on: coins come with every hit, and the rest with every step. The coins
    /// earned in all count apart from the balance, which can be too large for a hit to change in its last digit,
    /// while a title monster that waits for its challenge holds the stage back.
    struct Progress {
        std::string city;
        int stage = 0;
        double coin = 0;
        double coinEarned = 0;
        std::string tutorials;

        bool operator==(const Progress&) const = default;
    };

    static std::optional<Progress> Take();
    static bool IsSpinning();
    /// Nothing on screen may hold the battle for long, and no headquarters or shop is over it.
    static bool IsQuiet();

    /// Coins, times and counts are never below zero.
    void WatchFigures();
    void WatchSpinner(double now);
    void WatchPauses(double now);
    void WatchProgress(double now);

    double m_ProgressAt;
    std::optional<Progress> m_Last;
    std::optional<double> m_SpinningSince;
    std::optional<double> m_LastLook;
    /// The time, while some pause was open, when nothing on screen held the battle. Every release clears it.
    double m_QuietPause = 0;
};
