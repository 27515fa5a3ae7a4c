#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// One setting or command of a developer's panel. Only the handlers of its kind are set.
struct Option {
    enum class Kind { Action, Toggle, Number, Choice, ReadOnly };

    /// Empty: the panel's default group.
    std::string category;
    std::string name;
    Kind kind = Kind::Action;

    /// Action: what the button does.
    std::function<void()> press;
    /// Toggle (0 or 1), Number, and Choice (the index into `choices`).
    std::function<double()> read;
    std::function<void(double)> write;
    std::vector<std::string> choices;
    /// ReadOnly: the value as shown.
    std::function<std::string()> show;
};

/// The options that a developer's panel shows, grouped by category in the order in which each category first came.
/// Nothing here is saved: the owner of each value keeps it.
class OptionRegistry {
public:
    static constexpr std::string_view k_DefaultCategory = "Default";

    /// The one registry of the process.
    static OptionRegistry& Current();

    void Add(Option option);
    void Clear();
    bool IsEmpty() const { return m_Options.empty(); }

    std::vector<std::string> Categories() const;
    std::vector<const Option*> InCategory(std::string_view category) const;
    /// Null when there is none of that name.
    const Option* Find(std::string_view name) const;

    /// Runs an action, or writes a value, and announces the change. False when there is no such option of that kind.
    bool Press(std::string_view name);
    bool Write(std::string_view name, double value);

    /// Tells whoever listens that an option's value has changed, whoever changed it.
    void Changed(std::string_view name) const;
    /// Replaces the listener; an empty one stops listening.
    void Listen(std::function<void(std::string_view)> listener) { m_Listener = std::move(listener); }

private:
    std::vector<Option> m_Options;
    std::function<void(std::string_view)> m_Listener;
};
