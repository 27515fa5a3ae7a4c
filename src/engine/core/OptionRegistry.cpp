/*
 * Keeps every option in one flat vector, in the order added, and works out the groups by scanning
 * it on each request. Press and Write both start from Find, check that the option takes that kind
 * of call, then run its handler. A successful Write goes on through Changed to the single
 * listener, which callers can also reach directly.
 */
#include "engine/core/OptionRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace {
std::string_view CategoryOf(const Option& option) {
    // The view may point into the option's own string, so it lasts no longer than that option
    // does.
    return option.category.empty() ? OptionRegistry::k_DefaultCategory : std::string_view(option.category);
}
}  // namespace

OptionRegistry& OptionRegistry::Current() {
    static OptionRegistry registry;
    return registry;
}

void OptionRegistry::Add(Option option) {
    // The panel finds entries by name, so a second of the same name could never be reached.
    if (Find(option.name)) throw std::invalid_argument("a second option named " + option.name);
    m_Options.push_back(std::move(option));
}

void OptionRegistry::Clear() {
    m_Options.clear();
    // The listener goes too, so whoever wants news after a Clear has to call Listen again.
    m_Listener = {};
}

std::vector<std::string> OptionRegistry::Categories() const {
    std::vector<std::string> categories;
    for (const Option& option : m_Options) {
        const std::string_view category = CategoryOf(option);
        if (std::ranges::find(categories, category) == categories.end()) categories.emplace_back(category);
    }
    return categories;
}

// The pointers lead into m_Options itself. An Add may move the vector's storage and Clear empties
// it, so use them before either and don't keep them.
std::vector<const Option*> OptionRegistry::InCategory(std::string_view category) const {
    std::vector<const Option*> options;
    for (const Option& option : m_Options) {
        if (CategoryOf(option) == category) options.push_back(&option);
    }
    return options;
}

const Option* OptionRegistry::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Options, name, &Option::name);
    return found == m_Options.end() ? nullptr : &*found;
}

bool OptionRegistry::Press(std::string_view name) {
    const Option* option = Find(name);
    if (!option || option->kind != Option::Kind::Action) return false;
    // The action may add or clear options, so it runs from a copy.
    const auto press = option->press;
    if (press) press();
    return true;
}

bool OptionRegistry::Write(std::string_view name, double value) {
    const Option* option = Find(name);
    if (!option || !option->write) return false;
    if (option->kind == Option::Kind::Choice) {
        const auto count = static_cast<double>(option->choices.size());
        // With three choices, the indices 0, 1 and 2 pass, while -1 and 3 are refused before the
        // handler sees them. An empty list refuses everything.
        if (count == 0 || value < 0 || value >= count) return false;
    }
    option->write(value);
    Changed(name);
    return true;
}

void OptionRegistry::Changed(std::string_view name) const {
    if (m_Listener) m_Listener(name);
}
