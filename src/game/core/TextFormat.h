#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "game/core/GameLanguage.h"
#include "game/core/NumberSet.h"

/// The marks with which a language writes a plain number. The big-number notation of amounts is the same in all.
struct NumberMarks {
    std::string_view decimalMark = ".";
    std::string_view groupMark = ",";
    /// What stands between a number and its percent sign.
    std::string_view beforePercent;

    static NumberMarks Of(GameLanguage language);
    /// Those of the language that the texts are in.
    static NumberMarks Current();
    /// From the form with "," between groups and "." before the decimals.
    std::string Restyled(std::string number) const;
};

/// A number with group separators and a fixed count of decimals, halves rounded away from zero: "1,234.5" in English,
/// with the marks of the texts' language. So are the numbers that Format writes.
std::string FormatNumber(double value, int decimals = 0);
std::string FormatNumber(int64_t value);
inline std::string FormatNumber(int value) {
    return FormatNumber(int64_t{value});
}
/// A float counts for its seven real digits only, so 1.15f is "1.2" with one decimal.
std::string FormatNumber(float value, int decimals = 0);

/// One value for a placeholder of Format.
class FormatArgument {
public:
    FormatArgument(std::string text) : m_Value(std::move(text)) {}
    FormatArgument(std::string_view text) : m_Value(std::string(text)) {}
    FormatArgument(const char* text) : m_Value(std::string(text)) {}
    /// Without the blank that ends an amount with no unit, which would double the one that follows it in a sentence.
    FormatArgument(NumberSet amount);
    FormatArgument(std::integral auto number) : m_Value(static_cast<int64_t>(number)) {}
    FormatArgument(float number);
    FormatArgument(double number) : m_Value(number) {}

    /// The style is what follows the colon in a placeholder.
    std::string ToString(std::string_view style) const;

private:
    /// In English marks.
    std::string NumberText(std::string_view style) const;

    std::variant<std::string, int64_t, double> m_Value;
};

std::string FormatWith(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills the numbered placeholders of a translated text: {0}, {1:N0} (grouped, N1 with a decimal), {0:F1} (not grouped)
/// and {0:00} (padded). A placeholder without an argument stays as written, so a bad translation cannot end the game.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatWith(format, {FormatArgument(arguments)...});
}
