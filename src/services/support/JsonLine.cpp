/*
 * Appends key and value pairs to one string, which gets its braces only when the text is asked
 * for. All overloads end in AddJson, which sets the separators.
 */
#include "services/support/JsonLine.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

std::string Quoted(std::string_view text) {
    // Bytes that are not valid UTF-8 become replacement characters; by default dump would throw on
    // them.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Keeps the argument's own type, so that a float 0.1 prints as 0.1 and not with a double's extra
// digits.
std::string Number(std::floating_point auto number) {
    return std::isfinite(number) ? fmt::to_string(number) : "null";
}

}  // namespace

JsonLine& JsonLine::Add(std::string_view key, std::string_view text) {
    return AddJson(key, Quoted(text));
}

JsonLine& JsonLine::Add(std::string_view key, float number) {
    return AddJson(key, Number(number));
}

JsonLine& JsonLine::Add(std::string_view key, double number) {
    return AddJson(key, Number(number));
}

JsonLine& JsonLine::AddJson(std::string_view key, std::string_view json) {
    const bool isSpaced = m_Style == Style::Spaced;
    if (!m_Pairs.empty()) m_Pairs += isSpaced ? ", " : ",";
    m_Pairs.append(Quoted(key)).append(isSpaced ? ": " : ":").append(json);
    return *this;
}
