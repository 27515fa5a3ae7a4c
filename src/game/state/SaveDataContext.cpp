/*
 * Fills placeholders in a text with names from the current game state. For "Go to {{
 * CurrentCityName }}!" it copies "Go to ", adds the city's name and then appends "!".
 */
#include <regex>

#include "game/core/RulesHost.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

template <class Data>
std::string NameOf(const Table<Data>& table, std::string_view id) {
    const auto row = table.GetOrDefault(id);
    return row ? GameData::Instance().GetText(row->nameTextID) : std::string();
}

}  // namespace

std::string SaveData::RenderContextString(std::string_view input) const {
    // Static, so the pattern is compiled once and not on each call.
    static const std::regex contextStringRegex(R"(\{\{ *([a-zA-Z0-9]+) *\}\})");
    std::string text;
    std::match_results<std::string_view::const_iterator> match;
    auto rest = input.begin();
    while (std::regex_search(rest, input.end(), match, contextStringRegex)) {
        text.append(rest, match[0].first);
        text += GetContextString(match.str(1));
        // The search resumes after the placeholder in the input, so inserted names are not scanned
        // themselves.
        rest = match[0].second;
    }
    return text.append(rest, input.end());
}

std::string SaveData::GetContextString(std::string_view key) const {
    const GameData& tables = GameData::Instance();
    if (key == "CurrentCityName") return NameOf(tables.cities, currentCityID());
    if (key == "LastBuildingName" && currentCity()) return NameOf(tables.buildings, lastBuildingID());
    if (key == "CurrentMonsterName") return NameOf(tables.monsters, RulesHost::Instance().currentMonsterID());
    // Unknown keys become empty text, which removes the placeholder from the output.
    return {};
}
