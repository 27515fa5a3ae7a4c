/*
 * Takes a command's words from the front of a span. The span only views the words, so they must
 * outlive it, and a copied Arguments advances on its own. The typed readers build on TakeWord and
 * throw Misuse for a bad word, which Command::Run turns into a message with the usage.
 */
#include "tools/playtest/Arguments.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/render/View.h"
#include "tools/playtest/Playthrough.h"

namespace {

// Quotes keep a word from acting as a keyword, so "or" in quotes can still be an operand.
bool IsKeyword(const Word& word, std::string_view keyword) {
    return !word.isQuoted && word.text == keyword;
}

[[noreturn]] void Reject(std::string_view text, std::string_view what) {
    throw Arguments::Misuse(fmt::format("\"{}\" is not {}", text, what));
}

}  // namespace

// The number must fill the whole text: "12x", "" and "nan" give nothing, while "-3" and "1e3" are
// read.
std::optional<double> ReadNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && !std::isnan(number) ? std::optional(number) : std::nullopt;
}

bool Arguments::NextIsNumber() const {
    return !IsEmpty() && !m_Words.front().isQuoted && ReadNumber(m_Words.front().text);
}

bool Arguments::Accept(std::string_view keyword) {
    if (IsEmpty() || !IsKeyword(m_Words.front(), keyword)) return false;
    m_Words = m_Words.subspan(1);
    return true;
}

void Arguments::Require(std::string_view keyword) {
    if (!Accept(keyword)) throw Misuse(fmt::format("\"{}\" is missing", keyword));
}

const Word& Arguments::TakeWord(std::string_view what) {
    if (IsEmpty()) throw Misuse(fmt::format("{} is missing", what));
    // The exchange hands back the old span, whose front is the word just taken.
    return std::exchange(m_Words, m_Words.subspan(1)).front();
}

double Arguments::TakeNumber(std::string_view what) {
    const std::string& text = TakeText(what);
    const std::optional<double> number = ReadNumber(text);
    if (!number) Reject(text, what);
    return *number;
}

int Arguments::TakeCount(std::string_view what) {
    const double number = TakeNumber(what);
    // The range is checked before the cast, so the value fits an int; 0 and 2.5 are rejected.
    if (number < 1 || number > 1e9 || number != std::floor(number)) Reject(fmt::to_string(number), what);
    return static_cast<int>(number);
}

double Arguments::TakeSeconds() {
    static const std::map<std::string_view, double> units{
        {"", 1}, {"f", Playthrough::k_FrameSeconds}, {"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
    const std::string_view text = TakeText("a time");
    // Splits at the first character that is neither digit nor point: "500ms" becomes 500 and "ms",
    // hence 0.5 seconds. For a plain "2" the search gives npos, which the minimum turns into the
    // length, leaving the unit "". A minus sign falls into the unit, so "-1s" is rejected.
    const size_t digits = std::min(text.find_first_not_of("0123456789."), text.size());
    const std::optional<double> number = ReadNumber(text.substr(0, digits));
    const auto unit = units.find(text.substr(digits));
    if (!number || unit == units.end()) Reject(text, "a time such as 1.5, 10f, 500ms, 2m, 8h or 1d");
    return *number * unit->second;
}

Vec2 Arguments::TakePoint() {
    // Read in two statements, because the order in which function arguments are evaluated is not
    // fixed.
    const double x = TakeNumber("an x");
    const double y = TakeNumber("a y");
    return View::FromPixel(Vec2(x, y));
}

Arguments Arguments::TakeBefore(std::string_view keyword) {
    const auto found = std::ranges::find_if(m_Words, [&](const Word& word) { return IsKeyword(word, keyword); });
    const Arguments before({m_Words.begin(), found});
    m_Words = {found, m_Words.end()};
    return before;
}

std::string Arguments::TakeRest() {
    std::string rest;
    while (!IsEmpty()) rest += (rest.empty() ? "" : " ") + TakeText("a word");
    return rest;
}

void Arguments::Finish() const {
    if (!IsEmpty()) throw Misuse(fmt::format("\"{}\" is not understood here", m_Words.front().text));
}
