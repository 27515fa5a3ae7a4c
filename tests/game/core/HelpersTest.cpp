/*
 * Checks the small shared helpers one by one: the insertion-ordered map, text formatting, Base64,
 * Korean particles and number ranges. The cases lean towards ties, missing arguments and broken
 * input, where a rewrite would most easily change a result.
 */
#include <gmock/gmock.h>

#include "game/core/HangulPostPosition.h"
#include "game/core/MathUtils.h"
#include "game/core/OrderedMap.h"
#include "game/core/StringUtils.h"

namespace {

using namespace testing;

TEST(OrderedMap, KeepsInsertionOrderThroughErasingAndCopying) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    EXPECT_FALSE(map.Add("a", 9));
    map.erase("c");
    // An erased key that is set again goes to the end and does not get its old place back.
    map["c"] = 4;
    const auto copy = map;
    // Clearing the source after copying shows that the copy holds its own entries.
    map.clear();
    EXPECT_THAT(copy, ElementsAre(Pair("a", 2), Pair("b", 3), Pair("c", 4)));
    EXPECT_EQ(copy.at("b"), 3);
    EXPECT_THAT([&] { copy.at("Atlantis"); }, ThrowsMessage<std::out_of_range>(HasSubstr("Atlantis")));
}

TEST(TextFormat, FillsPlaceholdersInTheirStyles) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", 2), "2 a 2");
    // As a double, 1.005 lies slightly below its decimal text, yet 1.01 is expected: rounding
    // works on the decimal digits, with halves away from zero.
    EXPECT_EQ(Format("{0:N0} {1:N1} {2:N2}", -1234567, 1.15f, 1.005), "-1,234,567 1.2 1.01");
    EXPECT_EQ(Format("{0:00}:{1:0.0} {2:F1}", 7, 2.25, 1234.5), "07:2.3 1234.5");
    EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 30.0, NumberSet(1500.0)), "0.1 30 1.50 K");
    EXPECT_EQ(Format("{0} · {1}", NumberSet(225.0), NumberSet(1500.0)), "225 · 1.50 K");
    // A placeholder without an argument or a closing brace stays as written, and a doubled brace
    // is no escape.
    EXPECT_EQ(Format("{3} {x} {} {{0} {0", 5), "{3} {x} {} {5 {0");
    // -0.4 rounds to 0 without a minus sign.
    EXPECT_EQ(FormatNumber(2.5) + " " + FormatNumber(-0.4) + " " + FormatNumber(999.96, 1), "3 0 1,000.0");
}

TEST(StringUtils, Base64RoundTripsEveryPadding) {
    EXPECT_EQ(Utf8ToBase64("Man!"), "TWFuIQ==");
    for (const std::string bytes : {"", "a", "ab", "abc", "괴수"}) EXPECT_EQ(Base64ToBytes(Utf8ToBase64(bytes)), bytes);
    EXPECT_THROW(Base64ToBytes("a*c"), std::invalid_argument);
}

TEST(HangulPostPosition, ChoosesByTheSoundOfTheWordBefore) {
    // A final consonant takes the first form and a vowel the second; digits go by their Korean
    // reading, so 3 (sam) and 9 (gu) differ. Closing quotes are skipped. After Latin letters, or
    // with no word before, both forms are written, and an unclosed bracket is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {R"(괴수\\p[을/를] 막아)", "괴수를 막아"},
        {R"(건물\\p[을/를] 괴수\\p[이/가])", "건물을 괴수가"},
        {R"('런던'\\p[은/는])", "'런던'은"},
        {R"(3\\p[이/가] 9\\p[이/가])", "3이 9가"},
        {R"(UFO\\p[을/를])", "UFO을(를)"},
        {R"(\\p[을/를])", "을(를)"},
        {R"(끝\\p[을)", R"(끝\\p[을)"},
    };
    for (const auto& [text, resolved] : cases) EXPECT_EQ(HangulPostPosition::StartProcess(text), resolved);
}

TEST(MathUtils, RangesRoundingAndSpline) {
    // Whole turns are dropped but the sign is kept, so the result can be negative.
    EXPECT_EQ(MathUtils::ConvertAngleTo360Range(-400), -40);
    EXPECT_EQ(MathUtils::ConvertAngleTo180Range(-180), 180);
    // Ties go to the even multiple: 2.5 gives 2, while 17.5 / 5 = 3.5 gives 4 steps of 5.
    EXPECT_EQ(MathUtils::RoundToSpecialValue(2.5f, 1), 2);
    EXPECT_EQ(MathUtils::RoundToSpecialValue(17.5f, 5), 20);
    EXPECT_EQ(MathUtils::Remap(20, 0, 10, 1, 3), 3);
    EXPECT_EQ(MathUtils::RemapUnclamped(20, 0, 10, 1, 3), 5);
    EXPECT_EQ(MathUtils::CatmullRomSpline<glm::vec2>({0, 0}, {1, 1}, {2, 1}, {3, 0}, 0.5f), glm::vec2(1.5f, 1.125f));
}

}  // namespace
