#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// The screens of the game and the taps that lead to each, for a player who wanders: it notes which screens were seen
/// and which were within reach, points the way to one not seen yet, and says at the end which were never reached.
/// Times are in seconds of play since the monkey began; what it noted is carried over restarts as text.
class Tour {
public:
    /// Takes up what `Carried` gave back, if anything.
    explicit Tour(std::string_view carried);

    /// Call it after every move.
    void Look(double now);
    /// A screen that does not show, seen least often, with a way to it that can be tapped now; `pick` chooses among
    /// equals, so that the seed decides.
    std::optional<size_t> Choose(size_t pick) const;
    bool IsShown(size_t screen) const;
    struct Step {
        Vec2 point;
        std::string description;
    };
    /// The tap of the screen's way nearest to it that can be made now.
    std::optional<Step> StepToward(size_t screen) const;
    /// The screen opens only in the UFO event's window of the day, into which a player who wants it sets the clock.
    bool OpensInEventWindow(size_t screen) const { return k_Screens.at(screen).opensInEventWindow; }
    std::string Carried() const;
    /// What was seen, how often, and what was not; fails for a screen that stayed within reach and unseen.
    void Finish(double now) const;

private:
    struct Screen {
        std::string_view name;
        /// Visible exactly while the screen shows.
        std::string_view shownBy;
        /// The taps that lead to it, from the battle.
        std::vector<std::string_view> way;
        /// Visible while the way's last tap leads here, for a tap that leads elsewhere too; empty when it always does.
        std::string_view lastTapLeadsHereWith = {};
        bool opensInEventWindow = false;
    };
    /// The way's last tap, when it can be made now and leads to the screen.
    static std::optional<Vec2> LastTapOf(const Screen& screen);
    static const std::vector<Screen> k_Screens;

    /// How often each screen came into view, and since when it has been within reach, by the screen's name.
    std::map<std::string, int> m_Visits;
    std::map<std::string, double> m_ReachedAt;
    std::map<std::string, bool> m_Showing;
};
