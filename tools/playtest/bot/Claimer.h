#pragma once

class Finger;

/// Claims the premium currency of every achievement goal reached, from the world map's list, and collects the mail,
/// from the battle's mailbox, whenever either waits.
class Claimer {
public:
    explicit Claimer(Finger& finger) : m_Finger(finger) {}

    /// Takes what the achievements' list or the mailbox offers while it is open, which the bot would otherwise close.
    bool AnswerPopup();
    /// One move towards a claim, when one waits; false when none does, or it cannot be reached now.
    bool Move(double now);

private:
    static bool HasAchievementToClaim();
    bool Rest(double now);

    Finger& m_Finger;
    /// A list that cannot be reached now, under a lesson or a locked button, is left alone for a while.
    double m_RestUntil = 0;
};
