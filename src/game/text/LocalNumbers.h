#pragma once

#include <string>

/// Plain decimals as the game's language writes them: its decimal mark, its grouping and its way with the percent sign.
/// The big-number notation of amounts stays the same in every language.
class LocalNumbers {
public:
    /// "1,234.50%" in English, "1 234,50 %" in French, "1.234,50 %" in Spanish.
    static std::string Percent(double value, int decimals);
};
