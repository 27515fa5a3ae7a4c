/*
 * Turns layer names into ranks relative to "Default" and back. The list of names is read again
 * when the asset version changes, while a layer holds only its rank, so it takes the name now at
 * that place.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/Assets.h"
#include "engine/core/Parse.h"

namespace {

const std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    static std::optional<int> readAtVersion;
    if (std::exchange(readAtVersion, Assets::Version()) == Assets::Version()) return names;

    const Asset<TextAsset> list = Assets::Find<TextAsset>("SortingLayers");
    names.clear();
    for (const std::string_view line : SplitWords(list ? std::string_view(list->text) : "Default\nUI", "\n")) {
        if (!line.starts_with('#')) names.emplace_back(line);
    }
    return names;
}

int IndexOf(std::string_view name) {
    const std::vector<std::string>& names = Names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a sorting layer ({})", name, fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

}  // namespace

// With the list Back, Default, UI, "UI" gets 2 - 1 = 1 and "Back" gets 0 - 1 = -1. A list without
// "Default" makes every name throw.
SortingLayer::SortingLayer(std::string_view name) : m_Rank(IndexOf(name) - IndexOf("Default")) {}

const std::string& SortingLayer::name() const {
    // at() throws when the list has since become too short for this rank.
    return Names().at(IndexOf("Default") + m_Rank);
}

void ParseValue(std::string_view text, SortingLayer& layer) {
    layer = SortingLayer(text);
}
