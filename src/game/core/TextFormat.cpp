/*
 * Turns numbers and texts with placeholders into what the player reads. Numbers are first built in
 * English marks, and Grouped and Padded find the whole part by its point. WithLocalMarks therefore
 * comes last, since those helpers would not recognise a decimal comma. FormatWith walks a text and
 * hands each placeholder it can resolve to FormatArgument::ToString, which builds its numbers in
 * the same order.
 */
#include "game/core/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "game/core/RulesHost.h"
#include "game/core/StringUtils.h"

namespace {

/// Keeps a number in one piece, and its percent sign with it.
constexpr std::string_view k_NoBreakSpace = "\u00A0";

/// The decimal that a float stands for, without the noise that widening would add.
double Widen(float value) {
    // 1.15f widens to about 1.14999998; seven digits bring back 1.15.
    return StringToDouble(fmt::format("{:.7g}", value));
}

/// Halves go away from zero, where printf would send them to the even digit.
std::string FixedText(double value, int decimals) {
    // For 1.005 with two decimals the product falls just short of 100.5. Fifteen digits restore
    // 100.5, round gives 101, and the text is "1.01".
    const double scale = std::pow(10.0, decimals);
    // Fifteen digits drop the error of the product, which would otherwise decide a half.
    const double scaled = StringToDouble(fmt::format("{:.15g}", value * scale));
    const double rounded = std::round(scaled) / scale;
    // -0.004 with two decimals rounds to negative zero, which would print as "-0.00" without this
    // test.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

size_t FirstDigit(const std::string& number) {
    return number.starts_with('-') ? 1 : 0;
}

size_t WholeDigits(const std::string& number) {
    return std::min(number.find('.'), number.size()) - FirstDigit(number);
}

std::string Grouped(std::string number) {
    // The digits are counted once, before any comma could be counted as one. Going from right to
    // left keeps the earlier positions valid: "-1234567" becomes "-1234,567", then "-1,234,567".
    for (size_t digits = WholeDigits(number); digits > 3;) {
        digits -= 3;
        number.insert(FirstDigit(number) + digits, 1, ',');
    }
    return number;
}

/// Looks the language up only for a number that has a mark to change, which most have not.
std::string WithLocalMarks(std::string number) {
    if (number.find_first_of(",.") == std::string::npos) return number;
    return NumberMarks::Current().Restyled(std::move(number));
}

std::string Padded(std::string number, size_t digits) {
    if (WholeDigits(number) < digits) number.insert(FirstDigit(number), digits - WholeDigits(number), '0');
    return number;
}

}  // namespace

NumberMarks NumberMarks::Of(GameLanguage language) {
    switch (language) {
        case GameLanguage::French: return {",", k_NoBreakSpace, k_NoBreakSpace};
        case GameLanguage::Spanish: return {",", ".", k_NoBreakSpace};
        default: return {};
    }
}

NumberMarks NumberMarks::Current() {
    return Of(RulesHost::Instance().language());
}

std::string NumberMarks::Restyled(std::string number) const {
    if (decimalMark == "." && groupMark == ",") return number;
    std::string restyled;
    // A single pass, because replacing one mark after the other would change some twice: the
    // Spanish "1,234.5" must become "1.234,5". Appending also allows marks longer than one byte,
    // such as the no-break space.
    for (const char character : number) {
        if (character == ',') {
            restyled += groupMark;
        } else if (character == '.') {
            restyled += decimalMark;
        } else {
            restyled += character;
        }
    }
    return restyled;
}

std::string FormatNumber(double value, int decimals) {
    return WithLocalMarks(Grouped(FixedText(value, decimals)));
}

std::string FormatNumber(int64_t value) {
    return WithLocalMarks(Grouped(std::to_string(value)));
}

std::string FormatNumber(float value, int decimals) {
    return FormatNumber(Widen(value), decimals);
}

FormatArgument::FormatArgument(NumberSet amount) : m_Value(std::string(Trim(amount.ToString()))) {}

FormatArgument::FormatArgument(float number) : m_Value(Widen(number)) {}

std::string FormatArgument::ToString(std::string_view style) const {
    if (const auto* text = std::get_if<std::string>(&m_Value)) return *text;
    return WithLocalMarks(NumberText(style));
}

std::string FormatArgument::NumberText(std::string_view style) const {
    const auto* whole = std::get_if<int64_t>(&m_Value);
    const auto fixed = [&](int decimals) {
        // Whole numbers skip the conversion to double, which would lose digits beyond 2^53.
        if (whole && decimals == 0) return std::to_string(*whole);
        return FixedText(whole ? static_cast<double>(*whole) : std::get<double>(m_Value), decimals);
    };

    if (style.size() == 2 && style[1] >= '0' && style[1] <= '9') {
        if (style[0] == 'N') return Grouped(fixed(style[1] - '0'));
        if (style[0] == 'F') return fixed(style[1] - '0');
    }
    if (style.starts_with('0')) {
        const size_t point = std::min(style.find('.'), style.size());
        // "0.00" has its point at 1, so it asks for 4 - 1 - 1 = 2 decimals and at least one whole
        // digit. "00" has no point and turns 7 into "07".
        return Padded(fixed(point < style.size() ? static_cast<int>(style.size() - point - 1) : 0), point);
    }
    return whole ? fixed(0) : fmt::format("{:.15g}", std::get<double>(m_Value));
}

std::string FormatWith(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    // Only the unread rest of the format is searched, so braces inside a filled-in argument are
    // never taken for placeholders.
    for (size_t open = format.find('{'); open != format.npos; open = format.find('{')) {
        result += format.substr(0, open);
        format.remove_prefix(open);
        const size_t close = format.find('}');
        if (close == format.npos) break;

        const std::string_view inside = format.substr(1, close - 1);
        const size_t colon = std::min(inside.find(':'), inside.size());
        size_t index = 0;
        const auto [end, error] = std::from_chars(inside.data(), inside.data() + colon, index);
        if (error == std::errc() && end == inside.data() + colon && index < arguments.size()) {
            // Without a colon, colon + 1 would lie past the end, where substr throws; the minimum
            // gives an empty style instead.
            result += arguments.begin()[index].ToString(inside.substr(std::min(colon + 1, inside.size())));
            format.remove_prefix(close + 1);
        } else {
            // Only the brace is copied and the search goes on right behind it, so "{a{0}" still
            // gets its {0} filled.
            result += '{';
            format.remove_prefix(1);
        }
    }
    return result += format;
}
