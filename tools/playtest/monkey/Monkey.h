#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/os/Random.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/Bot.h"
#include "tools/playtest/monkey/Curiosity.h"
#include "tools/playtest/monkey/Ledger.h"
#include "tools/playtest/monkey/Tour.h"
#include "tools/playtest/monkey/Watchdog.h"

/// A careless player who does whatever a phone allows: taps where something can be tapped and where nothing is,
/// swipes, holds, presses back, leaves and comes back, sets the clock on and back, and ends the game. Some of its
/// moves are the bot's, so that the game moves on. The same seed makes the same moves, also across restarts.
class Monkey {
public:
    explicit Monkey(Playthrough& play);

    /// Plays until `seconds` of play have passed since the command began, over every process it has restarted in.
    void Play(double seconds);

private:
    using Move = void (Monkey::*)();
    struct Kind {
        double weight;
        Move move;
    };
    static const Kind k_Kinds[];

    void MakeMove();
    void MoveSensibly();
    /// A tap on the way to a screen not seen yet; a player finds every screen sooner or later.
    void Wander();
    /// Sets the clock into the UFO event's next window, as a player who waits for the event, when it is near enough.
    void AwaitEventWindow();
    /// The controls that a tap could reach now, for this move.
    void FindReachable();
    void TapSomething();
    void TapAnywhere();
    void Swipe();
    void Hold();
    void PressBack();
    void Minimise();
    void SetClockOn();
    void SetClockBack();
    void Restart();
    void Kill();

    /// Runs a line of script, and remembers it for the report of a failure.
    void Do(const std::string& command);
    /// Goes on in a new process with this same line, where the next move follows.
    [[noreturn]] void Relaunch(const std::string& command);
    /// Somewhere in the window, in canvas units.
    Vec2 AnySpot();
    void Note(std::string move);
    /// From a second up to `longest`, the short ones more often.
    double AnyTime(double longest);
    std::string Recent() const;
    /// Seconds of play since the command began.
    double Now() const;

    Playthrough& m_Play;
    Finger m_Finger{m_Play};
    Bot m_Bot;
    Random m_Random{0};
    /// What `Now` adds to this process's seconds of play.
    double m_Offset = 0;
    std::int64_t m_Moves = 0;
    Watchdog m_Watchdog{0};
    Ledger m_Ledger;
    Tour m_Tour;
    Curiosity m_Curiosity;
    struct Reachable {
        Vec2 spot;
        const SceneObject* control;
        double weight;
    };
    std::vector<Reachable> m_Reachable;
    bool m_IsAnyUntried = false;
    double m_NextLook = 0;
    std::deque<std::string> m_Recent;
};
