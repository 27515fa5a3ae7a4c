#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

class SceneObject;

/// What the careless player has tried already: how often each control was tapped and each popup came up. A control
/// tapped seldom is the likelier tap, so that a question a few taps deep, such as a card's enchantment behind the
/// collection and the card's page, comes up within an hour rather than by luck. What it noted is carried over
/// restarts as text.
class Curiosity {
public:
    /// Takes up what `Carried` gave back, if anything.
    explicit Curiosity(std::string_view carried);

    /// How much likelier a tap on this control is than on one tapped very often.
    double WeightOf(const SceneObject& control) const;
    void Tapped(const SceneObject& control);
    bool IsUntried(const SceneObject& control) const;
    /// Notes the popups on screen. Call it after every move: a question may come and go within a second.
    void NoteShown();
    /// Notes every popup that the scenes hold, shown or not; now and then is enough.
    void Look();
    std::string Carried() const;
    /// Which popups came up, how often, and which of those the scenes held never did.
    void Finish() const;

private:
    /// By the control's parent and name, as one word.
    std::map<std::string, int> m_Taps;
    /// How often each popup came up, by its name; zero for one seen in a scene that never came up.
    std::map<std::string, int> m_Popups;
    std::set<std::string> m_Showing;
};
