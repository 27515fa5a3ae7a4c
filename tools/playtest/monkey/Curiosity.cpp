#include "tools/playtest/monkey/Curiosity.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/World.h"
#include "game/ui/BasePopup.h"

namespace {

// The taps and popups carried over restarts, told apart by a word before each.
constexpr std::string_view k_TapWord = "tap";
constexpr std::string_view k_PopupWord = "popup";

/// One word, for the text carried over restarts.
std::string AsWord(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

/// The parent tells apart the many close buttons of the popups.
std::string KeyOf(const SceneObject& control) {
    const SceneObject* parent = control.Parent();
    return AsWord(parent ? fmt::format("{}/{}", parent->Name(), control.Name()) : control.Name());
}

}  // namespace

Curiosity::Curiosity(std::string_view carried) {
    std::istringstream words{std::string(carried)};
    std::string kind, name;
    int count = 0;
    while (words >> kind >> name >> count) (kind == k_TapWord ? m_Taps : m_Popups)[name] = count;
}

std::string Curiosity::Carried() const {
    std::string text;
    for (const auto& [name, count] : m_Taps) text += fmt::format("{} {} {} ", k_TapWord, name, count);
    for (const auto& [name, count] : m_Popups) text += fmt::format("{} {} {} ", k_PopupWord, name, count);
    return text;
}

double Curiosity::WeightOf(const SceneObject& control) const {
    // Falling with the square of the taps, so that one never tapped beside a HUD tapped a hundred times is nearly
    // sure to be the next, while among buttons tapped alike the choice stays even.
    const auto found = m_Taps.find(KeyOf(control));
    const double taps = found == m_Taps.end() ? 0 : found->second;
    return 1 / ((1 + taps) * (1 + taps));
}

void Curiosity::Tapped(const SceneObject& control) {
    ++m_Taps[KeyOf(control)];
}

bool Curiosity::IsUntried(const SceneObject& control) const {
    return !m_Taps.contains(KeyOf(control));
}

void Curiosity::Look() {
    for (const Ref<BasePopup>& popup : World::FindAll<BasePopup>(Search::All)) {
        m_Popups.try_emplace(AsWord(popup->Object().Name()));
    }
}

void Curiosity::NoteShown() {
    std::set<std::string> showing;
    for (const Ref<BasePopup>& popup : BasePopup::AllShown()) {
        const std::string name = AsWord(popup->Object().Name());
        if (!m_Showing.contains(name)) ++m_Popups[name];
        showing.insert(name);
    }
    m_Showing = std::move(showing);
}

void Curiosity::Finish() const {
    std::vector<std::string> seen, never;
    for (const auto& [name, count] : m_Popups) {
        if (count > 0) {
            seen.push_back(fmt::format("{} {}", name, count));
        } else {
            never.push_back(name);
        }
    }
    fmt::print("Popups come up, and how often: {}.\n", fmt::join(seen, ", "));
    if (!never.empty()) fmt::print("Popups never come up: {}.\n", fmt::join(never, ", "));
}
