#pragma once

#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/PaceLog.h"
#include "tools/playtest/bot/Shopper.h"

/// A keen and sensible player with one finger, who makes four moves a second and watches no ad. It reads the game's
/// state to decide, but changes it only by touching the screen.
class Bot {
public:
    /// After `tappingSeconds` it still buys, answers and takes revenge, but leaves the fighting to its buildings.
    Bot(Playthrough& play, double tappingSeconds) : m_Play(play), m_TappingSeconds(tappingSeconds) {}

    void Play(double seconds);
    const PaceLog& pace() const { return m_Pace; }
    /// One move, or none when nothing is worth doing; gives the seconds until the next.
    double Move();

private:
    double Now() const;
    double TapsPerSecond() const;

    // Each makes at most one move, and says whether it did.
    bool SwipeFever();
    bool SeizeChance();
    bool Shop();
    bool OpenMissions();
    bool TakeRevenge();
    bool ChallengeTorvanax();
    /// Opens the hand and lifts a card that can be paid for, while a giant can be hit.
    bool PlayCard();

    Playthrough& m_Play;
    double m_TappingSeconds;
    double m_StartTime = 0;
    Finger m_Finger{m_Play};
    Shopper m_Shopper{m_Finger};
    PaceLog m_Pace;
};
