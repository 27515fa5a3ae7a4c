#pragma once

#include <optional>
#include <string>

class Finger;

/// Spends moonstone on heroes as a careful player would, through the battle's hero list: a new hero whenever the draw
/// can be paid for, else a level for the hero of the city in play. A city with no hero gets one that serves elsewhere.
class Recruiter {
public:
    explicit Recruiter(Finger& finger) : m_Finger(finger) {}

    /// Answers the hero screens while an errand is due, which the bot would otherwise close.
    bool AnswerPopup(double now);
    /// Opens the hero list when an errand is due; says whether it made a move.
    bool Move(double now);

private:
    enum class Errand { Draw, Send, LevelUp };
    struct Task {
        Errand errand;
        /// The hero that it concerns, but for a draw.
        std::string heroID;
    };
    static std::optional<Task> Due();
    bool AnswerList(const Task& task);
    bool AnswerDetail(const Task& task);
    bool AnswerCityChoice();

    Finger& m_Finger;
    /// An errand that the screens do not allow, such as a city that no hero may serve, waits this long.
    double m_RestUntil = 0;
};
