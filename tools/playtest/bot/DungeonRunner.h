#pragma once

#include <map>
#include <optional>
#include <string>

class Finger;

/// Plays the day's movie dungeon while the day's tickets last, as a player who pays nothing for it would: through the
/// headquarters' side button, its popup and the ready screen, with the deck that wins the dungeon and the strongest
/// hero along, and out through the exit button once the run is over. A level that was lost is tried one lower next
/// time, whose reward a clear still pays. A bot that has played for less than twenty minutes stays away.
class DungeonRunner {
public:
    explicit DungeonRunner(Finger& finger) : m_Finger(finger) {}

    /// Answers the dungeon's screens while a run is due, which the bot would otherwise close; the deck is chosen for a
    /// finger that taps so often.
    bool AnswerPopup(double now, double tapsPerSecond);
    /// From the battle, opens the headquarters and the day's dungeon when a run is due.
    bool Move(double now);
    /// In a run that is over, taps the exit; says whether it made a move.
    bool Leave();
    static bool IsRunning();

private:
    /// The dungeon open today that may be entered with a ticket the day holds, if any.
    static std::optional<std::string> Due();
    bool AnswerEntry(const std::string& dungeonID);
    bool AnswerReady(const std::string& dungeonID);
    bool AnswerDeck(const std::string& dungeonID);
    bool AnswerHero();
    bool Rest(double now);

    Finger& m_Finger;
    /// The level of each dungeon that the last run of it lost.
    std::map<std::string, int> m_LostLevels;
    double m_TapsPerSecond = 0;
    double m_RestUntil = 0;
};
