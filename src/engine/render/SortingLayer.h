#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

/// A named band of the drawing order. The names and their order come from content/sorting-layers.txt.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// Throws for a name that is not listed.
    explicit SortingLayer(std::string_view name);

    /// The layer of the screens, above the world.
    static SortingLayer Ui() { return SortingLayer("UI"); }

    /// Lists the layers from back to front. The list must hold "Default" and "UI".
    static void Define(std::vector<std::string> names);

    const std::string& name() const;
    /// Steps in front of "Default"; negative behind it.
    int rank() const { return m_Rank; }

    auto operator<=>(const SortingLayer&) const = default;

private:
    int m_Rank = 0;
};
