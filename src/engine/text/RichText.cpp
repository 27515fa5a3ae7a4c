/*
 * Reads a text once from front to back into two parallel lists, the characters that show and the
 * format in force at each. An opening tag saves the current format and changes one field of it;
 * the closing tag puts that one field back. Whatever is not a known tag with a valid value stays
 * in the text as written. An object can be used again, since each Parse starts from the style it
 * is given.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Parse.h"
#include "engine/markup/Theme.h"
#include "engine/text/Utf8.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> k_NamedColors{{{"white", "#ffffff"},
                                                                                       {"black", "#000000"},
                                                                                       {"grey", "#808080"},
                                                                                       {"red", "#ff0000"},
                                                                                       {"orange", "#ffa500"},
                                                                                       {"yellow", "#ffff00"},
                                                                                       {"green", "#008000"},
                                                                                       {"lime", "#00ff00"},
                                                                                       {"cyan", "#00ffff"},
                                                                                       {"blue", "#0000ff"}}};

std::optional<Color> ReadColor(std::string_view value) {
    const auto named = std::ranges::find(k_NamedColors, value, [](const auto& entry) { return entry.first; });
    try {
        // A colour of the theme goes before the built-in one of the same name: the name itself is
        // then parsed, and otherwise its hex value. Text that is no colour gives an empty result,
        // which leaves the tag standing as text.
        return Parse<Color>(named != k_NamedColors.end() && !Theme::FindColor(value) ? named->second : value);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<float> ReadSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
    // The number must fill the whole value and be above 0: "12.5" passes, while "12px", "0" and an
    // empty value fail.
    return error == std::errc() && end == value.end() && size > 0 ? std::optional(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a lone quotation mark from counting as both the opening and the
    // closing one.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

void RichText::Parse(std::string_view text, const TextStyle& style) {
    m_Characters.clear();
    m_Formats.clear();
    // The colour stays empty here, which later means the colour that the text is painted with.
    m_Current = {.size = style.size, .bold = style.bold, .italic = style.italic};
    while (!text.empty()) {
        // When TakeTag refuses, the bracket itself is read below as an ordinary character, and
        // reading goes on right after it.
        if (style.rich && text.front() == '<' && TakeTag(text)) {
            continue;
        }
        if (const char32_t character = TakeUtf8Character(text); character != '\r') {
            m_Characters += character == '\t' ? U' ' : character;
            m_Formats.push_back(m_Current);
        }
    }
    // The names in this list are views into the caller's text, so they must not outlast the call.
    // Tags left open simply last to the end of the text.
    m_OpenTags.clear();
}

bool RichText::TakeTag(std::string_view& text) {
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) {
        return false;
    }
    const std::string_view tag = text.substr(1, end - 1);
    // The text has not been moved yet, so a refusal leaves it whole. In "1 < 2" followed by a b
    // tag, the first bracket reaches to the end of that tag, is refused and becomes text; the b
    // tag is then read in its own turn.
    if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

bool RichText::Open(std::string_view tag) {
    const std::string_view name = tag.substr(0, tag.find('='));
    // "size=20" gives the name "size" and the value "20". A tag without "=" gives an empty value,
    // the bound keeping substr from throwing.
    const std::string_view value = Unquoted(tag.substr(std::min(name.size() + 1, tag.size())));
    const CharacterFormat before = m_Current;
    // Compares the whole tag, not the name, so "b=1" is refused.
    if (tag == "b") {
        m_Current.bold = true;
    } else if (tag == "i") {
        m_Current.italic = true;
    } else if (const auto size = name == "size" ? ReadSize(value) : std::nullopt) {
        m_Current.size = *size;
    } else if (const auto color = name == "color" ? ReadColor(value) : std::nullopt) {
        m_Current.color = color;
    } else {
        return false;
    }
    m_OpenTags.push_back({name, before});
    return true;
}

bool RichText::Close(std::string_view name) {
    // Searches from the back, so a closing tag ends the innermost open one of its name.
    const auto open = std::ranges::find(m_OpenTags.rbegin(), m_OpenTags.rend(), name, &OpenTag::name);
    if (open == m_OpenTags.rend()) {
        return false;
    }

    // Only this tag's own effect ends, so tags that overlap instead of nesting still work.
    if (name == "b") {
        m_Current.bold = open->before.bold;
    } else if (name == "i") {
        m_Current.italic = open->before.italic;
    } else if (name == "size") {
        m_Current.size = open->before.size;
    } else {
        // Open records no names but b, i, size and color, so this is color.
        m_Current.color = open->before.color;
    }
    // The base of a reverse iterator points one element past it, so the iterator moves on by one
    // first to erase the tag that was found.
    m_OpenTags.erase(std::next(open).base());
    return true;
}
