#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "tools/playtest/Script.h"

/// The words of a command, taken one by one. Whatever is missing or malformed fails the script.
class Arguments {
public:
    /// Thrown for words that do not fit the command, so that its usage can be shown.
    struct Misuse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit Arguments(std::span<const Word> words) : m_Words(words) {}

    bool IsEmpty() const { return m_Words.empty(); }
    bool NextIsNumber() const;
    /// Takes the next word if it is this keyword.
    bool Accept(std::string_view keyword);
    void Require(std::string_view keyword);

    /// `what` says what was wanted, for the message when there is nothing left.
    const Word& TakeWord(std::string_view what);
    const std::string& TakeText(std::string_view what) { return TakeWord(what).text; }
    double TakeNumber(std::string_view what);
    int TakeCount(std::string_view what);
    /// "1.5" is seconds; "500ms", "3s", "2m", "8h", "1d" and "10f" (frames) say their unit.
    double TakeSeconds();
    /// Two numbers: pixels of the picture from its top-left corner. Gives canvas units.
    Vec2 TakePoint();
    /// The words before the keyword, or all of them. The keyword itself stays.
    Arguments TakeBefore(std::string_view keyword);
    /// The remaining words, joined by blanks.
    std::string TakeRest();

    /// Fails when words are left over.
    void Finish() const;

private:
    std::span<const Word> m_Words;
};

std::optional<double> ReadNumber(std::string_view text);
