#pragma once

#include <compare>
#include <string>
#include <string_view>

/// A named band of the drawing order. The names and their order come from the text asset "SortingLayers", which
/// lists them from back to front and must hold "Default" and "UI".
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// Throws for a name that is not listed.
    explicit SortingLayer(std::string_view name);

    /// The layer of the screens, above the world.
    static SortingLayer Ui() { return SortingLayer("UI"); }

    const std::string& name() const;
    /// Steps in front of "Default"; negative behind it.
    int rank() const { return m_Rank; }

    auto operator<=>(const SortingLayer&) const = default;

private:
    int m_Rank = 0;
};

void ParseValue(std::string_view text, SortingLayer& layer);
