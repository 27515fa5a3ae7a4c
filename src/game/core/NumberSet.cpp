/*
 * Brings amounts into normal form, does the less common arithmetic and prints them. Real numbers
 * outside the everyday range get a notation by logarithm and then pass through the header's
 * Normalized, which falls back on the step-by-step version when one carry is not enough. Printing
 * rounds in whole numbers, apart from a fallback for huge mantissas.
 */
#include "game/core/NumberSet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include <fmt/format.h>

namespace {

constexpr int k_SignificantDigits = 7;
constexpr int64_t k_PowersOfTen[] = {1,       10,        100,        1'000,       10'000,
                                     100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

/// The magnitude in units of the last printed decimal. It is rounded twice, first to the digits that a float really
/// holds, so that 1.005f (in truth 1.00499999...) prints as 1.01.
int64_t RoundForText(double magnitude, int decimals) {
    constexpr double k_LeastWithAllDigits = k_PowersOfTen[k_SignificantDigits - 1];
    int shift = 0;
    // Nine shifts at most match the last index of the table and end the loop for zero. 1.005f with
    // two decimals takes six shifts to 1005000, then (1005000 + 5000) / 10000 gives 101.
    while (shift < 9 && magnitude < k_LeastWithAllDigits) {
        magnitude *= 10;  // Exact: a float times 10^9 fits a double.
        ++shift;
    }
    const auto digits = static_cast<int64_t>(std::floor(magnitude + 0.5));
    if (shift <= decimals) return digits * k_PowersOfTen[decimals - shift];
    const int64_t dropped = k_PowersOfTen[shift - decimals];
    return (digits + dropped / 2) / dropped;
}

std::string MantissaText(float mantissa, bool withDecimals) {
    const int decimals = withDecimals ? 2 : 0;
    // Only a division by zero or a damaged save gets this far from normal form.
    if (!(std::abs(mantissa) < 1e7f)) return fmt::format("{:.{}f}", mantissa, decimals);

    const int64_t rounded = RoundForText(std::abs(mantissa), decimals);
    char buffer[16];
    char* end = buffer;
    // A negative value that rounds to zero loses its sign: -0.4 without decimals prints as 0.
    if (mantissa < 0 && rounded != 0) *end++ = '-';
    end = std::to_chars(end, end + 8, withDecimals ? rounded / 100 : rounded).ptr;
    if (withDecimals) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + rounded / 10 % 10);
        *end++ = static_cast<char>('0' + rounded % 10);
    }
    return {buffer, end};
}

template <class Real>
NumberSet FromReal(Real value) {
    const Real magnitude = std::abs(value);
    // Most factors lie here, where the general way below multiplies by exactly one.
    if (magnitude > Real(0.002) && magnitude < 999) return NumberSet::FromStored(static_cast<float>(value), 0);
    if (value == 0) return {};
    if (!std::isnormal(value)) return NumberSet::FromStored(static_cast<float>(value), 0);

    // 1500 has a log10 of about 3.18, so it gets notation 1 and mantissa 1.5. The constructor in
    // the return normalises again, which folds a negative notation back to 0.
    const int notation = static_cast<int>(std::log10(magnitude) / 3);
    return {static_cast<float>(std::pow(Real(0.1), static_cast<Real>(3 * notation)) * value), notation};
}

}  // namespace

NumberSet::NumberSet(float value) : NumberSet(FromReal(value)) {}

NumberSet::NumberSet(double value) : NumberSet(FromReal(value)) {}

NumberSet NumberSet::NormalizedStepByStep(float value, int64_t valueNotation) {
    // Zero must have notation 0 to equal NumberSet(), and infinity would never leave the loop that
    // scales down.
    if (value == 0 || !std::isfinite(value)) return FromStored(value, 0);

    float magnitude = std::abs(value);
    for (; magnitude <= 0.001f && valueNotation >= 1; --valueNotation) magnitude *= 1000.0f;
    for (; magnitude >= 1000.0f; ++valueNotation) magnitude *= 0.001f;
    if (valueNotation >= 1 && magnitude < 1.0f) {
        magnitude *= 1000.0f;
        --valueNotation;
    }
    // Notation 0 is the lowest in normal form, so 5 at notation -1 becomes 0.005. Stopping at zero
    // spares counting up through a very negative notation.
    for (; valueNotation < 0; ++valueNotation) {
        magnitude *= 0.001f;
        if (magnitude == 0) return {};
    }
    if (valueNotation > k_MaxNotation) return value > 0 ? MaxValue() : MinValue();
    return FromStored(std::copysign(magnitude, value), static_cast<int>(valueNotation));
}

NumberSet NumberSet::Pow(NumberSet n, int power) {
    if (power == 0) return FromStored(1, 0);
    // One factor at a time: squaring would round differently and change every price.
    NumberSet product = n;
    for (int factor = 1; factor < power; ++factor) product *= n;
    return product;
}

NumberSet NumberSet::Floor(NumberSet n) {
    // A stored pair may be out of normal form: 1500 at notation 0 must become 1.5 K before the
    // test.
    n.ToNumberSet();
    if (n.notation == 0) n.number = std::floor(n.number);
    return n;
}

NumberSet NumberSet::Lerp(NumberSet a, NumberSet b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a * (1 - t) + b * t;
}

double NumberSet::ToDouble() const {
    return number * std::pow(10.0, 3.0 * notation);
}

std::string NumberSet::ToString() const {
    std::string text = MantissaText(number, notation != 0);
    text += ' ';
    // The cast makes a negative notation huge, so it takes the exponent form instead of indexing
    // the table.
    if (static_cast<size_t>(notation) < k_NotationArray.size()) {
        text += k_NotationArray[static_cast<size_t>(notation)];
    } else {
        text += 'e';
        text += std::to_string(int64_t{3} * notation);
    }
    return text;
}

// Goes by the stored pair, as operator== does, so equal amounts share a hash for certain only in
// normal form.
size_t NumberSet::GetHashCode() const {
    return std::hash<float>()(number) * 31 + std::hash<int>()(notation);
}
