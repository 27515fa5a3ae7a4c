#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// An amount that may outgrow a double: `number` x 1000^`notation`, with about seven significant digits.
///
/// Every step is plain single-precision arithmetic, so a sum is the same on every machine. In normal form notation 0
/// holds anything below 1000 and a higher notation keeps the mantissa's magnitude in [1, 1000). Results beyond
/// MaxValue() saturate. Only ToString allocates.
struct NumberSet {
    static constexpr std::array<std::string_view, 31> k_NotationArray = {
        "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
        "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

    float number = 0;
    int notation = 0;

    constexpr NumberSet() = default;
    NumberSet(float value, int valueNotation) : NumberSet(Normalized(value, valueNotation)) {}
    NumberSet(float value);
    NumberSet(double value);
    /// Whole numbers go by way of float.
    NumberSet(std::integral auto value) : NumberSet(static_cast<float>(value)) {}

    /// The pair exactly as given, not normalised: for values read back from a save.
    static constexpr NumberSet FromStored(float number, int notation) {
        NumberSet result;
        result.number = number;
        result.notation = notation;
        return result;
    }
    /// The price of what can never be afforded.
    static constexpr NumberSet MaxValue() { return FromStored(999.999f, k_MaxNotation); }
    static constexpr NumberSet MinValue() { return FromStored(-999.999f, k_MaxNotation); }

    static NumberSet Pow(NumberSet n, int power);
    /// Rounds down below 1000; larger values have no fraction worth dropping.
    static NumberSet Floor(NumberSet n);
    static NumberSet Lerp(NumberSet a, NumberSet b, float t);
    /// Whether the smaller of two amounts still counts when added to the larger.
    static constexpr bool IsInPrecision(int notationA, int notationB) {
        const int64_t gap = int64_t{notationA} - notationB;
        return gap > -3 && gap < 3;
    }
    static constexpr float GetInverseGap(int notationGap) {
        return notationGap >= 0 && notationGap < 4 ? k_InverseGaps[static_cast<size_t>(notationGap)] : 0.0f;
    }

    /// Brings the value into normal form.
    void ToNumberSet() { *this = Normalized(number, notation); }
    double ToDouble() const;
    /// "150 ", "1.50 K", "2.50 aa", "1.50 e93": the blank is there even without a suffix.
    std::string ToString() const;
    size_t GetHashCode() const;

    friend NumberSet operator+(NumberSet a, NumberSet b) {
        const NumberSet large = a.notation >= b.notation ? a : b;
        const NumberSet small = a.notation >= b.notation ? b : a;
        if (!IsInPrecision(a.notation, b.notation)) return large;
        return Normalized(large.number + small.number * GetInverseGap(large.notation - small.notation), large.notation);
    }
    friend constexpr NumberSet operator-(NumberSet a) { return FromStored(-a.number, a.notation); }
    friend NumberSet operator-(NumberSet a, NumberSet b) { return a + -b; }
    friend NumberSet operator*(NumberSet a, NumberSet b) {
        if (a == NumberSet() || b == NumberSet()) return {};
        return Normalized(a.number * b.number, int64_t{a.notation} + b.notation);
    }
    friend NumberSet operator/(NumberSet a, NumberSet b) {
        if (a == NumberSet()) return {};
        return Normalized(a.number / b.number, int64_t{a.notation} - b.notation);
    }
    NumberSet& operator+=(NumberSet other) { return *this = *this + other; }
    NumberSet& operator-=(NumberSet other) { return *this = *this - other; }
    NumberSet& operator*=(NumberSet other) { return *this = *this * other; }
    NumberSet& operator/=(NumberSet other) { return *this = *this / other; }

    friend constexpr bool operator==(NumberSet a, NumberSet b) {
        return a.notation == b.notation && a.number == b.number;
    }
    friend constexpr bool operator>(NumberSet a, NumberSet b) {
        return NotationDecides(a, b) ? (a.notation > b.notation) == (a.number > 0) : a.number > b.number;
    }
    friend constexpr bool operator>=(NumberSet a, NumberSet b) {
        return NotationDecides(a, b) ? a > b : a.number >= b.number;
    }
    friend constexpr bool operator<(NumberSet a, NumberSet b) { return b > a; }
    friend constexpr bool operator<=(NumberSet a, NumberSet b) { return b >= a; }

private:
    static constexpr int k_MaxNotation = std::numeric_limits<int>::max();
    static constexpr float k_InverseGaps[] = {1.0f, 0.001f, 0.000001f, 0.000000001f};

    static constexpr bool NotationDecides(NumberSet a, NumberSet b) {
        return a.notation != b.notation && ((a.number > 0 && b.number > 0) || (a.number < 0 && b.number < 0));
    }

    /// Nearly every sum and product is in normal form already or one carry away from it; only the rest costs a call.
    static NumberSet Normalized(float value, int64_t valueNotation) {
        const bool carry = __builtin_fabsf(value) >= 1000.0f;
        value *= k_InverseGaps[carry ? 1 : 0];
        valueNotation += carry ? 1 : 0;
        const float magnitude = __builtin_fabsf(value);
        if (magnitude >= 1.0f && magnitude < 1000.0f && valueNotation >= 0 && valueNotation <= k_MaxNotation) {
            return FromStored(value, static_cast<int>(valueNotation));
        }
        return NormalizedStepByStep(value, valueNotation);
    }
    static NumberSet NormalizedStepByStep(float value, int64_t valueNotation);
};
