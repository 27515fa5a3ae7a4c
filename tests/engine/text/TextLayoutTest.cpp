/*
 * Checks where text breaks, how its tags are read, how it shrinks to a box and which vertices it
 * draws. The tests share one layout and one draw list through the fixture, and the language is a
 * global setting, so the destructor puts it back to English for whatever runs next.
 */
#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLines.h"
#include "engine/text/Utf8.h"

namespace {

struct TextLayoutTest : testing::Test {
    ~TextLayoutTest() override { Fonts::SetLanguage("en"); }

    void Set(std::string_view text, const TextStyle& style = {}) {
        layout.SetText(text);
        layout.SetStyle(style);
    }

    /// The lines joined by bars, in a box as wide as `widest`.
    std::string Wrapped(std::string_view text, std::string_view widest) {
        // The box is measured from a sample text instead of given in pixels, so a case says which
        // characters would just fit. The extra 0.5 below keeps rounding from pushing out a text
        // exactly that wide.
        Set(widest);
        ShapedText shaped;
        shaped.Shape(text, {});
        TextLines lines;
        lines.Break(shaped, {}, layout.Measure().x + 0.5f);

        std::string result;
        for (const TextLines::Line& line : lines.lines()) {
            if (line.begin > 0) result += '|';
            for (const ShapedGlyph& glyph : shaped.glyphs().subspan(line.begin, line.end - line.begin)) {
                AppendUtf8(result, shaped.source().characters()[glyph.character]);
            }
        }
        return result;
    }

    // The span points into `list`, so it holds only until the next call clears and refills it;
    // copy a vertex to compare it across calls.
    std::span<const DrawVertex> Drawn(const TextPaint& paint = {}) {
        list.Clear();
        layout.Draw(list, {}, {{100, 100}, {500, 300}}, paint);
        return list.vertices();
    }

    TextLayout layout;
    DrawList list;
};

TEST_F(TextLayoutTest, WrapsEachLanguageByItsOwnRules) {
    // A line may end before the box is full. "DPS 20.25" fits, yet the number moves down because
    // it stays with its unit K. In French the space before the exclamation mark is no place to
    // break. る fits too, but a line may not start with 。 and so takes る along; likewise 「 may not
    // end a line. Only a word too long for the box, such as "Unstoppable", is cut inside.
    const struct {
        const char *language, *text, *widest, *lines;
    } cases[]{{"en", "Hold the line now", "Hold the li", "Hold the |line now"},
              {"en", "Up\n\ndown", "a long way", "Up\n|\n|down"},
              {"en", "Unstoppable", "Unstop", "Unstop|pable"},
              {"en", "DPS 20.25 K", "DPS 20.25", "DPS |20.25 K"},
              {"en", "Fires in 1.5 s", "Fires in 1.5", "Fires in |1.5 s"},
              {"en", "Lv. 5 tanks", "Lv. 5 ta", "Lv. 5 |tanks"},
              {"fr", "Bien joué !", "Bien joué", "Bien |joué !"},
              {"fr", "Gain 2,5 M !", "Gain 2,5", "Gain |2,5 M !"},
              {"es", "Vamos ¡ya!", "Vamos ¡", "Vamos |¡ya!"},
              {"ko", "도시를 지켜주세요", "도시를 지켜주", "도시를 |지켜주세요"},
              {"ja", "街を守る。戦え", "街を守る", "街を守|る。戦え"},
              {"ja", "怪獣がやって", "怪獣がや", "怪獣が|やって"},
              {"zh", "守住城市，加油", "守住城市", "守住城|市，加油"},
              {"zt", "守住「城市」", "守住「", "守住|「城|市」"}};
    for (const auto& test : cases) {
        Fonts::SetLanguage(test.language);
        EXPECT_EQ(Wrapped(test.text, test.widest), test.lines);
    }
}

TEST_F(TextLayoutTest, ReadsItsTagsAndShowsAnythingElse) {
    // Known tags may overlap or stay open. An unknown tag, a bad value or a closing tag without
    // its opening is shown as typed, and a character cut short becomes one replacement character.
    const std::pair<const char*, const char*> cases[]{{"<b>a<i>b</b>c</i>", "abc"},
                                                      {"<size=30><color=\"#ff0000\">怪</color></size>", "怪"},
                                                      {"<color=yellow>open", "open"},
                                                      {"1 < 2 <u>x</b>", "1 < 2 <u>x</b>"},
                                                      {"<size=big><color=#12>", "<size=big><color=#12>"},
                                                      {"cut \xE6\x80", "cut \xEF\xBF\xBD"}};
    for (const auto& [text, plain] : cases) {
        Set(text);
        EXPECT_EQ(layout.PlainText(), plain);
    }

    Set("a<color=#ff0000>b</color>c");
    const auto vertices = Drawn({.color = {0, 1, 0, 0.5f}});
    ASSERT_EQ(vertices.size(), 12);
    // Each glyph has four vertices, so 4 begins b and 8 begins c. Colours are multiplied by alpha:
    // 0.5 of 255 rounds to 128. The tag replaces the colour but keeps the paint's alpha.
    EXPECT_THAT(vertices[4].color, testing::ElementsAre(128, 0, 0, 128));
    EXPECT_THAT(vertices[8].color, testing::ElementsAre(0, 128, 0, 128));
}

TEST_F(TextLayoutTest, ShrinksRatherThanCutAWordAndSaysWhenThatIsNotEnough) {
    Set("Reinforcements", {.size = 40, .minSize = 18});
    const Vec2 natural = layout.Measure();
    EXPECT_EQ(layout.FittedSize(natural), 40);
    // 40 x 0.76 is 30.4, and the fitted size is whole, so 30. Half the width needs 20, still above
    // the minimum of 18; a third would need about 13 and overflows.
    EXPECT_EQ(layout.FittedSize({natural.x * 0.76f, 500}), 30);
    EXPECT_EQ(layout.LineCount({natural.x * 0.76f, 500}), 1);
    EXPECT_FALSE(layout.Overflows({natural.x / 2, 20}));
    EXPECT_TRUE(layout.Overflows({natural.x / 3, 20}));

    layout.SetText("Go");
    EXPECT_EQ(layout.FittedSize({natural.x / 3, 40}), 40);
}

TEST_F(TextLayoutTest, ATypewriterLeavesTheLettersInTheirFinalPlaces) {
    Set("<b>fi</b>re 怪獣");
    // Tags do not count, the space does. The f and i stay separate glyphs, so vertex 4 is the
    // first of the i.
    EXPECT_EQ(layout.characterCount(), 7);
    const Vec2 second = Drawn()[4].position;
    const auto typed = Drawn({.visibleCharacters = 2});
    ASSERT_EQ(typed.size(), 8);
    EXPECT_EQ(typed[4].position, second);
}

TEST_F(TextLayoutTest, FollowsTheLanguagesFaceAndKnowsWhatNoFaceDraws) {
    Set("骨");
    Fonts::SetLanguage("ja");
    const Vec2 japanese = Drawn()[0].texel;
    Fonts::SetLanguage("zh");
    EXPECT_NE(Drawn()[0].texel, japanese);
    EXPECT_EQ(Fonts::MissingGlyphs("œñ\n한か骨ก"), "ก");
}

}  // namespace
