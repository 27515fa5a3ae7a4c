/*
 * Checks NumberSet, which holds a value as a float number times a power of 1000 called the
 * notation. Constructors and arithmetic bring results into a normal form, whereas FromStored takes
 * a pair exactly as given, so the tests use it both to state expected results and to feed in odd
 * pairs. Fixed cases cover the edges, and a random comparison with double covers the range between
 * them.
 */
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "game/core/NumberSet.h"

// GoogleTest finds this through the argument's type, so it stands outside the unnamed namespace.
// It prints the raw pair, where the rounded text could make two unequal values look alike.
static void PrintTo(NumberSet value, std::ostream* out) {
    *out << value.number << " x 1000^" << value.notation;
}

namespace {

constexpr auto Pair = NumberSet::FromStored;

TEST(NumberSet, ConvertsIntoNormalForm) {
    EXPECT_EQ(NumberSet(1500.0), Pair(1.5f, 1));
    EXPECT_EQ(NumberSet(-2.5e15), Pair(-2.5f, 5));
    EXPECT_EQ(NumberSet(0.5f), Pair(0.5f, 0));
    // The notation does not go below 0, so small fractions keep their number as it is.
    EXPECT_EQ(NumberSet(0.0005f).notation, 0);
    EXPECT_FLOAT_EQ(NumberSet(0.0005f).number, 0.0005f);
    EXPECT_EQ(NumberSet(0.0f, 7), NumberSet());
    EXPECT_EQ(NumberSet(0.5f, 2), Pair(500, 1));
    EXPECT_NEAR(NumberSet(1e300).ToDouble() / 1e300, 1, 1e-6);
    EXPECT_TRUE(std::isfinite(NumberSet(1e-42f).number));
}

TEST(NumberSet, AddsWithinThreeNotationsAndDropsTheRest) {
    EXPECT_EQ(NumberSet(999) + 1, Pair(1, 1));
    EXPECT_NEAR((Pair(1, 1) - 1).number, 999, 0.001);
    EXPECT_EQ(Pair(1, 2) + 1, Pair(1.000001f, 2));
    // Three notations apart, the smaller operand is a billionth of the larger, beyond a float's
    // precision, and is dropped; two apart, it still counts.
    EXPECT_EQ(Pair(1, 3) + 1, Pair(1, 3));
    EXPECT_EQ(NumberSet(1) - Pair(1, 3), Pair(-1, 3));
    EXPECT_EQ(Pair(5, 4) - Pair(5, 4), NumberSet());
}

TEST(NumberSet, EveryResultIsNormalAndCloseToTheExactOne) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> exponent(-2, 14);
    const auto draw = [&] { return NumberSet(std::pow(10, exponent(random)) * (random() % 2 ? 1 : -1)); };
    for (int round = 0; round < 20'000; ++round) {
        const NumberSet a = draw(), b = draw();
        const double x = a.ToDouble(), y = b.ToDouble();
        // The error is measured against the larger operand, since two nearly opposite values leave
        // a sum far smaller than their own rounding errors.
        ASSERT_NEAR((a + b).ToDouble(), x + y, std::max(std::abs(x), std::abs(y)) * 2e-6);
        ASSERT_NEAR((a * b).ToDouble() / (x * y), 1, 2e-6);
        ASSERT_NEAR((a / b).ToDouble() / (x / y), 1, 2e-6);
        ASSERT_EQ(a < b, x < y);
        ASSERT_EQ(a >= b, x >= y);
        for (const NumberSet result : {a + b, a * b, a / b}) {
            ASSERT_LT(std::abs(result.number), 1000);
            // Normal form: above notation 0 the number is at least 1 in size, and always below
            // 1000.
            ASSERT_TRUE(result.notation == 0 || (result.notation > 0 && std::abs(result.number) >= 1));
        }
    }
}

TEST(NumberSet, ZeroAndInfinity) {
    EXPECT_EQ(Pair(5, 9) * 0, NumberSet());
    EXPECT_EQ(NumberSet() / 0, NumberSet());
    EXPECT_EQ(Pair(5, 3) / 0, Pair(std::numeric_limits<float>::infinity(), 0));
    // A stored zero with a notation differs from plain zero until an operation normalises it.
    EXPECT_NE(Pair(0, 5), NumberSet());
    EXPECT_EQ(Pair(0, 5) * 2, NumberSet());
}

TEST(NumberSet, SaturatesInsteadOfOverflowing) {
    const NumberSet max = NumberSet::MaxValue();
    EXPECT_EQ(max + Pair(999, 500), max);
    EXPECT_EQ(max + max, max);
    EXPECT_EQ(max * max, max);
    EXPECT_EQ(max * -2000, NumberSet::MinValue());
    EXPECT_EQ(NumberSet(1) / max, NumberSet());
    // The distance between these two notations does not fit in an int, so a plain subtraction
    // would overflow.
    EXPECT_EQ(max + Pair(1, std::numeric_limits<int>::min()), max);
    // The exponent is three times the largest int, 3 * 2147483647, and needs more than 32 bits.
    EXPECT_EQ(max.ToString(), "1000.00 e6442450941");
}

TEST(NumberSet, PowFloorAndLerp) {
    EXPECT_EQ(NumberSet::Pow(0, 0), Pair(1, 0));
    EXPECT_EQ(NumberSet::Pow(2, 10), NumberSet(512) * 2);
    EXPECT_EQ(NumberSet::Floor(-1.5f), Pair(-2, 0));
    // From notation 1 upwards the number keeps its fraction: 12.7 K is already whole.
    EXPECT_EQ(NumberSet::Floor(Pair(12.7f, 1)), Pair(12.7f, 1));
    EXPECT_EQ(NumberSet::Lerp(100, 200, 0.25f), Pair(125, 0));
    EXPECT_EQ(NumberSet::Lerp(100, 200, 7), Pair(200, 0));
}

TEST(NumberSet, TextRoundsTwiceInDecimal) {
    // The float 1.005 is stored slightly too low; the first rounding restores its decimal digits
    // and the second gives 1.01, while 1.00499 stays at 1.00. Rounding up to 1000 does not move on
    // to the next unit. Past zz the suffix is e with three times the notation, so 31 gives e93.
    const std::pair<NumberSet, const char*> cases[] = {
        {Pair(0, 0), "0 "},
        {Pair(150, 0), "150 "},
        {Pair(0.5f, 0), "1 "},
        {Pair(2.5f, 0), "3 "},
        {Pair(0.0004f, 0), "0 "},
        {Pair(-0.2f, 0), "0 "},
        {Pair(999.5f, 0), "1000 "},
        {Pair(1.005f, 1), "1.01 K"},
        {Pair(-1.005f, 2), "-1.01 M"},
        {Pair(1.00499f, 1), "1.00 K"},
        {Pair(999.996f, 1), "1000.00 K"},
        {Pair(2.5f, 5), "2.50 aa"},
        {Pair(12.345f, 30), "12.35 zz"},
        {Pair(1.5f, 31), "1.50 e93"},
        {Pair(1234567, 1), "1234567.00 K"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
}

}  // namespace
