/*
 * Turns content text into values through one ParseValue overload per type, which Parse<T> selects
 * by the type asked for. Numbers end up in std::from_chars, which ignores the locale; vectors and
 * rectangles are split at commas and each piece is parsed as a float. Text that doesn't fit goes
 * to Reject, whose exception quotes the text and says what was expected.
 */
#include "engine/core/Parse.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/markup/Theme.h"

namespace {
[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class T>
void ParseNumber(std::string_view text, T& value, std::string_view expected) {
    text = Trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error code catches empty text and numbers too large for the type,
    // while the end pointer catches leftovers, as in "12px", where reading stops at the p.
    if (error != std::errc() || end != text.data() + text.size()) Reject(text, expected);
}

std::vector<float> ParseNumbers(std::string_view text, size_t least, size_t most, std::string_view expected) {
    std::vector<float> numbers;
    // SplitWords drops empty pieces, so "1,,2" counts as two numbers here.
    for (const std::string_view word : SplitWords(text, ",")) numbers.push_back(Parse<float>(word));
    if (numbers.size() < least || numbers.size() > most) Reject(text, expected);
    return numbers;
}

Color ParseHexColor(std::string_view text) {
    // Needs at least one character, which ParseValue ensures by checking for the '#' first.
    const std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) Reject(text, "a colour");
    const size_t width = digits.size() == 3 ? 1 : 2;
    const auto channel = [&](size_t index) {
        unsigned number = 0;
        const char* first = digits.data() + index * width;
        if (std::from_chars(first, first + width, number, 16).ptr != first + width) Reject(text, "a colour");
        // Dividing by the largest value of the width makes short and long forms agree: the 8 in
        // "#f80" gives 8/15, and the 88 in "#ff8800" gives 136/255, both about 0.533.
        return static_cast<float>(number) / (width == 1 ? 15.0f : 255.0f);
    };
    return {channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 1.0f};
}
}  // namespace

void ParseValue(std::string_view text, bool& value) {
    // Compared exactly, without the trimming that numbers get, so " true" is rejected.
    if (text != "true" && text != "false") Reject(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    ParseNumber(text, value, "a whole number");
}

void ParseValue(std::string_view text, std::int64_t& value) {
    ParseNumber(text, value, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    ParseNumber(text, value, "a number");
}

void ParseValue(std::string_view text, double& value) {
    ParseNumber(text, value, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
    const auto numbers = ParseNumbers(text, 1, 2, "\"x,y\"");
    // With a single number, front and back are the same element, so "5" gives {5, 5}.
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
    const auto numbers = ParseNumbers(text, 2, 3, "\"x,y,z\"");
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0.0f};
}

void ParseValue(std::string_view text, Rect& value) {
    const auto numbers = ParseNumbers(text, 4, 4, "\"left,bottom,right,top\"");
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ParseValue(std::string_view text, Color& value) {
    const size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    if (name.starts_with('#')) {
        value = ParseHexColor(name);
    } else if (const auto themed = Theme::FindColor(name)) {
        value = *themed;
    } else {
        Reject(name, "a colour of the theme");
    }
    // Replaces whatever alpha the colour brought: "#ff000080/0.5" ends at 0.5, not 128/255.
    // Without a slash, the alpha stays as it was.
    if (slash != std::string_view::npos) value.a = Parse<float>(text.substr(slash + 1));
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The pieces are views into the text, so the text must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start < text.size();) {
        // For the last piece the search returns npos. Capping it at the size makes the next start
        // size + 1, which ends the loop; npos + 1 would wrap to 0 and start over.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto word = Trimmed(text.substr(start, end - start)); !word.empty()) words.push_back(word);
        start = end + 1;
    }
    return words;
}
