#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

/// What the tags around a character make of it.
struct CharacterFormat {
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;

    bool operator==(const CharacterFormat&) const = default;
};

/// A text with its tags read: the characters that show, and a format for each.
class RichText {
public:
    void Parse(std::string_view text, const TextStyle& style);

    const std::u32string& characters() const { return m_Characters; }
    const CharacterFormat& format(std::size_t index) const { return m_Formats[index]; }

private:
    struct OpenTag {
        std::string_view name;
        CharacterFormat before;
    };

    bool TakeTag(std::string_view& text);
    bool Open(std::string_view tag);
    bool Close(std::string_view name);

    std::u32string m_Characters;
    std::vector<CharacterFormat> m_Formats;
    std::vector<OpenTag> m_OpenTags;
    CharacterFormat m_Current;
};
