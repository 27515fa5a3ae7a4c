// Every text that is named exists, and every translation can stand in for the English one.

#include <regex>
#include <set>

#include <fmt/format.h>

#include "engine/text/Fonts.h"
#include "game/tables/GameData.h"
#include "tools/check_content/Check.h"

namespace {
// The position is the language's index into a row's translations, and index 0, English, is what
// the others are compared with. A new language needs its key at the matching place.
constexpr std::array<std::string_view, k_GameLanguageCount> k_LanguageKeys{"en", "ko", "ja", "zh", "zt", "fr", "es"};

void RequireText(const Content& content, Findings& findings, std::string_view location, std::string_view id) {
    if (!content.texts.contains(id)) findings.Add(location, fmt::format("there is no text \"{}\"", id));
}

// Both endings, "TextID" and "TextId", are in use. The plain "textID" needs its own test because
// its small t matches neither of them.
bool NamesAText(std::string_view fieldOrColumn) {
    return fieldOrColumn == "textID" || fieldOrColumn.ends_with("TextID") || fieldOrColumn.ends_with("TextId");
}

/// Both kinds: {0} for an argument and {{Name}} for something from the player's state.
std::set<std::string> PlaceholdersIn(const std::string& text) {
    // The second form also takes a format, as in "{0:N0}", while "{name}" in single braces is no
    // placeholder. The result is a set, so order and repetition do not matter: "{1} of {0}" equals
    // "{0}, {1}, {0}". The expression is compiled once, as this runs for each translation.
    static const std::regex placeholder(R"(\{\{[^{}]*\}\}|\{\d+[^{}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

void CheckTranslation(Findings& findings, const std::string& id, const TextRow& row, size_t language) {
    const std::string& text = row.translations[language];
    const auto report = [&](std::string_view fault) {
        findings.Add(row.location, fmt::format("{} ({}): {}", id, k_LanguageKeys[language], fault));
    };
    // Whole placeholders are compared, so "{0}" against an English "{0:N0}" is a fault. English is
    // compared with itself and passes, but still goes through the glyph and tag tests below.
    if (const auto own = PlaceholdersIn(text), english = PlaceholdersIn(row.translations[0]); own != english) {
        report(fmt::format("has the placeholders [{}], but English has [{}]", fmt::join(own, " "),
                           fmt::join(english, " ")));
    }
    if (const std::string missing = Fonts::MissingGlyphs(text); !missing.empty()) report("no font has " + missing);
    // ValidateTag hands back its explanation through the second argument, which is reported when
    // it returns false.
    if (std::string reason; !GameData::ValidateTag(text, reason)) report(reason);
}

const ContentCheck k_Translations([](const Content& content, Findings& findings) {
    for (const auto& [id, row] : content.texts) {
        for (size_t language = 0; language < row.translations.size(); ++language)
            CheckTranslation(findings, id, row, language);
    }
});

const ContentCheck k_TextsInTables([](const Content& content, Findings& findings) {
    for (const auto& [sheet, rows] : content.tables) {
        for (const TableRow& row : rows) {
            for (const auto& [column, cell] : row.cells) {
                // An empty cell names no text and passes, whichever sheet it is in.
                if (NamesAText(column) && !cell.empty()) RequireText(content, findings, row.location, cell);
            }
        }
    }
});

const AttributeCheck k_TextsInMarkup([](const Content& content, Findings& findings, const std::string& location,
                                        std::string_view field, std::string_view value) {
    // A leading "@" marks a text id in any field, so "@Title" asks for the text "Title". Without
    // it, the field's name decides. What remains is tested for glyphs whatever its field, as
    // nothing here tells displayed words from other values.
    if (value.starts_with('@')) {
        RequireText(content, findings, location, value.substr(1));
    } else if (NamesAText(field) && !value.empty()) {
        RequireText(content, findings, location, value);
    } else if (const std::string missing = Fonts::MissingGlyphs(value); !missing.empty()) {
        findings.Add(location, "no font has " + missing);
    }
});
}  // namespace
