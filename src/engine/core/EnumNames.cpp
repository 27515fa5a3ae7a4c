/*
 * Finds a text among an enum's names, ignoring case and dashes, and returns its place in the
 * table, which is also the enum value.
 */
#include "engine/core/EnumNames.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace {
std::string Folded(std::string_view name) {
    std::string folded;
    for (const char letter : name) {
        if (letter != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return folded;
}
}  // namespace

int detail::ParseEnumIndex(std::string_view text, std::span<const std::string_view> names) {
    const std::string wanted = Folded(text);
    std::string choices;
    for (size_t index = 0; index < names.size(); ++index) {
        // Numbers without a value have empty names. Skipping them keeps an empty text or a lone
        // "-" from matching one.
        if (names[index].empty()) continue;
        if (Folded(names[index]) == wanted) return static_cast<int>(index);
        choices.append(" ").append(names[index]);
    }
    throw std::invalid_argument("\"" + std::string(text) + "\" is not one of:" + choices);
}
