/*
 * Converts between UTF-8 bytes and code points, one character at a time. Decoding takes at least
 * one byte from the front of the view on every call, so a loop that runs until the view is empty
 * ends even on malformed input.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace {
constexpr char32_t k_Replacement = 0xFFFD;
}

char32_t TakeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return k_Replacement;
    }

    char32_t character = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in the text, so the next call can read it as the start of a
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return k_Replacement;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int length = character < 0x800 ? 2 : (character < 0x10000 ? 3 : 4);
    // For U+20AC the length is 3: the low byte of 0xFF00 >> 3 is 0xE0, and the top bits add 2,
    // giving 0xE2.
    text += static_cast<char>(0xFF00U >> length | character >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) {
        text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
}
