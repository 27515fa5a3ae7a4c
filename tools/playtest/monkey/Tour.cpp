#include "tools/playtest/monkey/Tour.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "tools/playtest/Command.h"
#include "tools/playtest/Objects.h"

namespace {

/// A screen that stays within reach this long and is never reached has a way that leads nowhere.
constexpr double k_LongestWithinReach = 180;

bool IsShowing(std::string_view name) {
    const std::vector<SceneObject*> found = Objects::Matching(Word{.text = std::string(name)});
    return !found.empty() && Objects::IsVisible(*found.front());
}

/// A screen's name as one word, which the text carried over restarts needs.
std::string KeyOf(std::string_view name) {
    std::string key(name);
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

std::optional<Vec2> TapFor(std::string_view name) {
    return Objects::ReachOf(Word{.text = std::string(name)}).point;
}

}  // namespace

// The supply pack's button plays an ad while the free pack is cooling down, which opens no pack. The UFO event stage's
// button shows only in the event's window, and its panel's way in is that of every city's.
const std::vector<Tour::Screen> Tour::k_Screens = {
    {"battle", "hqButton", {}},
    {"missions", "missionPopup", {"Missions"}},
    {"heroes", "herosPopup", {"herosButton"}},
    {"card hand", "openedCardsObject", {"closedCards"}},
    {"card collection", "kaijuCardSelectPopup", {"closedCards", "CardSelectButton"}},
    {"headquarters", "WorldMap", {"hqButton"}},
    {"shop", "hqShop", {"hqButton", "shopToggle"}},
    {"card pack",
     "gainCardPackPopup",
     {"hqButton", "shopToggle", "freeItem/button", "cardPackAdsConfirmPanel/purchaseButton"},
     "cardPackAdsConfirmPanel/freeButton"},
    {"codex", "collectionpanel", {"hqButton", "CollectionTab"}},
    {"time travel", "hqTimeTravelPanel", {"hqButton", "TimeTravelTab"}},
    {"options", "hqOptionPanel", {"hqButton", "optionsToggle"}},
    {"credits", "CreditCanvas", {"hqButton", "optionsToggle", "hqOptionPanel/creditButton"}},
    {"operator room", "operatorRoomPopup", {"hqButton", "operatorButton"}},
    {"Moon", "areaButtonPanel", {"hqButton", "moonButton"}},
    {"dungeon", "movieDungeonPopup", {"hqButton", "movieStageButton"}},
    {"UFO event stage",
     "StageCanvas",
     {"hqButton", "ufoEventButton", "selectCityPanel/enterButton"},
     "selectCityPanel/eventInfoObject",
     true},
};

Tour::Tour(std::string_view carried) {
    std::istringstream words{std::string(carried)};
    std::string name;
    int visits = 0;
    double reachedAt = 0;
    while (words >> name >> visits >> reachedAt) {
        m_Visits[name] = visits;
        if (reachedAt >= 0) m_ReachedAt[name] = reachedAt;
    }
}

std::string Tour::Carried() const {
    std::string text;
    for (const Screen& screen : k_Screens) {
        const std::string name = KeyOf(screen.name);
        const auto reached = m_ReachedAt.find(name);
        const auto visits = m_Visits.find(name);
        text += fmt::format("{} {} {} ", name, visits == m_Visits.end() ? 0 : visits->second,
                            reached == m_ReachedAt.end() ? -1.0 : reached->second);
    }
    return text;
}

void Tour::Look(double now) {
    for (const Screen& screen : k_Screens) {
        const std::string name = KeyOf(screen.name);
        const bool showing = IsShowing(screen.shownBy);
        if (showing && !std::exchange(m_Showing[name], true)) ++m_Visits[name];
        if (!showing) m_Showing[name] = false;
        // Checked until it is seen: once a screen's last tap can be made, the screen is within reach.
        if (!m_ReachedAt.contains(name) && (showing || LastTapOf(screen))) {
            m_ReachedAt[name] = now;
        }
    }
}

std::optional<size_t> Tour::Choose(size_t pick) const {
    // The screens seen least come first, from a place in the list that the seed picks.
    std::vector<std::pair<int, size_t>> ranks;
    for (size_t place = 0; place < k_Screens.size(); ++place) {
        const size_t index = (pick + place) % k_Screens.size();
        const auto found = m_Visits.find(KeyOf(k_Screens[index].name));
        ranks.emplace_back(found == m_Visits.end() ? 0 : found->second, place);
    }
    std::sort(ranks.begin(), ranks.end());
    for (const auto& [visits, place] : ranks) {
        const size_t index = (pick + place) % k_Screens.size();
        if (!IsShown(index) && StepToward(index)) return index;
    }
    return std::nullopt;
}

bool Tour::IsShown(size_t screen) const {
    return IsShowing(k_Screens.at(screen).shownBy);
}

std::optional<Tour::Step> Tour::StepToward(size_t screen) const {
    const Screen& goal = k_Screens.at(screen);
    // The step nearest the screen that can be tapped now.
    for (auto step = goal.way.rbegin(); step != goal.way.rend(); ++step) {
        const bool isLast = step == goal.way.rbegin();
        if (const std::optional<Vec2> point = isLast ? LastTapOf(goal) : TapFor(*step)) {
            return Step{*point, fmt::format("a tap on {} on the way to the {}", *step, goal.name)};
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Tour::LastTapOf(const Screen& screen) {
    if (screen.way.empty()) return std::nullopt;
    if (!screen.lastTapLeadsHereWith.empty() && !IsShowing(screen.lastTapLeadsHereWith)) return std::nullopt;
    return TapFor(screen.way.back());
}

void Tour::Finish(double now) const {
    std::vector<std::string> seen, unseen, neverWithinReach;
    for (const Screen& screen : k_Screens) {
        const std::string name = KeyOf(screen.name);
        const auto visits = m_Visits.find(name);
        const auto reached = m_ReachedAt.find(name);
        if (visits != m_Visits.end() && visits->second > 0) {
            seen.push_back(fmt::format("{} {}", screen.name, visits->second));
        } else if (reached == m_ReachedAt.end()) {
            neverWithinReach.emplace_back(screen.name);
        } else if (now - reached->second > k_LongestWithinReach) {
            unseen.push_back(fmt::format("the {} (within reach since {:.0f} s of play)", screen.name, reached->second));
        }
    }
    fmt::print("Screens seen, and how often: {}.\n", fmt::join(seen, ", "));
    if (!neverWithinReach.empty()) fmt::print("Never within reach: {}.\n", fmt::join(neverWithinReach, ", "));
    if (!unseen.empty()) Fail("never reached: {}", fmt::join(unseen, ", "));
}
