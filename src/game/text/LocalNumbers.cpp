#include "game/text/LocalNumbers.h"

#include "game/core/TextFormat.h"
#include "game/text/LanguageUtils.h"

namespace {
/// Keeps a number in one piece, and its percent sign with it.
constexpr std::string_view k_NoBreakSpace = "\u00A0";

struct NumberStyle {
    std::string_view decimalMark = ".";
    std::string_view groupMark = ",";
    std::string_view beforePercent;
};

NumberStyle StyleOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::French: return {",", k_NoBreakSpace, k_NoBreakSpace};
        case SystemLanguage::Spanish: return {",", ".", k_NoBreakSpace};
        default: return {};
    }
}

/// From the grouped form that `FormatNumber` writes, with "," between groups and "." before the decimals.
std::string Restyled(const std::string& number, const NumberStyle& style) {
    std::string restyled;
    for (const char character : number) {
        if (character == ',') {
            restyled += style.groupMark;
        } else if (character == '.') {
            restyled += style.decimalMark;
        } else {
            restyled += character;
        }
    }
    return restyled;
}
}  // namespace

std::string LocalNumbers::Percent(double value, int decimals) {
    const NumberStyle style = StyleOf(LanguageUtils::GetLanguage());
    return Restyled(FormatNumber(value, decimals), style) + std::string(style.beforePercent) + '%';
}
