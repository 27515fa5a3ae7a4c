#pragma once

#include <optional>
#include <string>

#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/Claimer.h"
#include "tools/playtest/bot/Colonist.h"
#include "tools/playtest/bot/DungeonRunner.h"
#include "tools/playtest/bot/MemoryLog.h"
#include "tools/playtest/bot/PaceLog.h"
#include "tools/playtest/bot/PackBuyer.h"
#include "tools/playtest/bot/Recruiter.h"
#include "tools/playtest/bot/Shopper.h"
#include "tools/playtest/bot/TimeTraveller.h"

/// How a kind of player spends its attention.
struct BotProfile {
    /// Between two taps.
    double beatSeconds = 0.25;
    /// From one purchase, claim or challenge to the next thought about them.
    double thinkSeconds = 0;
    /// Instead of what pays for itself soonest.
    bool buysCheapest = false;

    /// Four taps a second, and every choice weighed at once.
    static BotProfile Keen() { return {}; }
    /// Two taps a second, a look at the shop every few seconds, and the cheapest thing in sight bought.
    static BotProfile Casual() { return {.beatSeconds = 0.5, .thinkSeconds = 4, .buysCheapest = true}; }
};

/// A sensible player with one finger, who watches no ad. It reads the game's state to decide, but changes it only by
/// touching the screen.
class Bot {
public:
    /// After `tappingSeconds` it still buys, answers and takes revenge, but leaves the fighting to its buildings.
    Bot(Playthrough& play, double tappingSeconds, BotProfile profile = BotProfile::Keen())
        : m_Play(play), m_TappingSeconds(tappingSeconds), m_Profile(profile) {}

    void Play(double seconds);
    /// Has the memory sampled as the game goes, and judged at the end of Play.
    void WatchMemory() { m_Memory.emplace(); }
    const PaceLog& pace() const { return m_Pace; }
    /// One move, or none when nothing is worth doing; gives the seconds until the next.
    double Move();

private:
    double Now() const;
    double TapsPerSecond() const;

    // Each makes at most one move, and says whether it did.
    /// A purchase, claim, revenge or challenge, with the pause after it; nothing when none is worth making.
    std::optional<double> Decide();
    void NoteGuidance();
    /// Whether a lesson leads: one runs, and has pointed at something lately.
    bool IsGuided() const;
    bool SwipeFever();
    bool SeizeChance();
    bool Shop();
    bool OpenMissions();
    bool TakeRevenge();
    /// When the sums say that the firepower suffices, or the title monster has waited long.
    bool ChallengeTorvanax();
    /// Goes to a city whose level is reached once the coins allow: the headquarters, the dispatch panel, its button.
    bool Dispatch();
    bool ConfirmDispatch();
    /// Opens the hand and lifts a card that can be paid for, while a giant can be hit.
    bool PlayCard();

    Playthrough& m_Play;
    double m_TappingSeconds;
    BotProfile m_Profile;
    double m_StartTime = 0;
    double m_NextThought = 0;
    /// When a lesson last pointed at something, or none ran.
    double m_LastGuidance = 0;
    /// Drags of the globe so far in search of the pin of a city to dispatch to, and when to look for one again.
    int m_GlobeTurns = 0;
    double m_NextDispatch = 0;
    int m_MovesInThought = 0;
    /// Since when the title monster has waited for its challenge, or the last try at it.
    std::optional<double> m_TorvanaxWaitingSince;
    Finger m_Finger{m_Play};
    Shopper m_Shopper{m_Finger};
    TimeTraveller m_Traveller{m_Finger};
    Colonist m_Colonist{m_Finger};
    Recruiter m_Recruiter{m_Finger};
    PackBuyer m_Packs{m_Finger};
    DungeonRunner m_Dungeon{m_Finger};
    Claimer m_Claimer{m_Finger};
    PaceLog m_Pace;
    std::optional<MemoryLog> m_Memory;
};
