#include "game/core/HangulPostPosition.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view k_Marker = "\\p[";
constexpr char32_t k_FirstSyllable = 0xAC00;
constexpr char32_t k_LastSyllable = 0xD7A3;
/// Syllables are ordered by their final consonant last, and the first of each 28 has none.
constexpr char32_t k_FinalsPerVowel = 28;

enum class Ending { Consonant, Vowel, Unknown };

/// The code point of the three UTF-8 bytes that the text ends in, or 0 when it ends in something else.
char32_t LastThreeByteCharacter(std::string_view text) {
    if (text.size() < 3) return 0;
    const auto byte = [&](size_t index) -> char32_t {
        return static_cast<unsigned char>(text[text.size() - 3 + index]);
    };
    if ((byte(0) & 0xF0) != 0xE0) return 0;
    return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
}

/// How the last word of the text ends when it is read aloud. Punctuation and blanks are passed over.
Ending LastWordEnding(std::string_view text) {
    for (; !text.empty(); text.remove_suffix(1)) {
        const char last = text.back();
        if (last == '2' || last == '4' || last == '5' || last == '9') return Ending::Vowel;
        if (last >= '0' && last <= '9') return Ending::Consonant;
        if ((last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z')) return Ending::Unknown;
        const char32_t character = LastThreeByteCharacter(text);
        if (character >= k_FirstSyllable && character <= k_LastSyllable) {
            return (character - k_FirstSyllable) % k_FinalsPerVowel == 0 ? Ending::Vowel : Ending::Consonant;
        }
    }
    return Ending::Unknown;
}

}  // namespace

std::string HangulPostPosition::StartProcess(std::string_view srcString) {
    std::string result;
    std::string_view rest = srcString;
    for (size_t marker = rest.find(k_Marker); marker != rest.npos; marker = rest.find(k_Marker)) {
        const size_t forms = marker + k_Marker.size();
        const size_t slash = rest.find('/', forms);
        const size_t close = rest.find(']', forms);
        if (close == rest.npos || slash > close) break;

        std::string_view before = rest.substr(0, marker);
        if (before.ends_with('\\')) before.remove_suffix(1);
        const std::string_view afterConsonant = rest.substr(forms, slash - forms);
        const std::string_view afterVowel = rest.substr(slash + 1, close - slash - 1);
        result += before;
        switch (LastWordEnding(before)) {
            case Ending::Consonant: result += afterConsonant; break;
            case Ending::Vowel: result += afterVowel; break;
            case Ending::Unknown: result += fmt::format("{0}({1})", afterConsonant, afterVowel); break;
        }
        rest.remove_prefix(close + 1);
    }
    return result += rest;
}
