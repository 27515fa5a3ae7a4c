/*
 * Reads a condition from a command's words and tests it at once, with a finding that tells what
 * was seen. Test splits the words at `or`, and TakeSingle handles one alternative, either by its
 * keyword or as a comparison whose left side comes from TakeReading. A value that cannot be read
 * now travels as Value::Unavailable and makes the comparison false, whereas badly formed words
 * throw Misuse and end the test.
 */
#include "tools/playtest/Condition.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/ui/Text.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Playthrough.h"
#include "tools/playtest/Value.h"

namespace {

// Judges the first match alone. That is enough because Objects::Matching puts visible objects
// first.
Condition Visible(const Word& name) {
    const std::vector<SceneObject*> matches = Objects::Matching(name);
    if (matches.empty()) return {false, Objects::DescribeAbsence(name)};
    const std::string path = matches.front()->Path();
    const std::optional<std::string> reason = Objects::WhyHidden(*matches.front());
    return {!reason, reason ? fmt::format("{} is hidden: {}", path, *reason) : path + " is visible"};
}

Condition Tappable(const Word& name) {
    const Objects::Reach reach = Objects::ReachOf(name);
    return {reach.point.has_value(), reach.point ? name.text + " can be pressed" : reach.obstacle};
}

Condition Fits() {
    const std::vector<std::string> faults = Text::FindFaults();
    return {faults.empty(), faults.empty() ? "every text fits" : fmt::to_string(fmt::join(faults, "\n  "))};
}

// The finding tells what was seen, not the verdict, so it still fits when the verdict is reversed.
Condition Opposite(Condition condition) {
    return {!condition.holds, std::move(condition.finding)};
}

bool Compare(const std::string& left, const std::string& relation, const std::string& right) {
    const std::optional<double> a = ReadNumber(left);
    const std::optional<double> b = ReadNumber(right);
    if (relation == "contains") return left.find(right) != std::string::npos;
    // Two numbers are compared as numbers, so "1.0" == "1" holds; otherwise the texts must be
    // identical. The outer comparison reverses the result for "!=".
    if (relation == "==" || relation == "!=") return (a && b ? *a == *b : left == right) == (relation == "==");
    // Checked before the operands, so that a mistyped relation is Misuse and not merely a
    // condition that fails.
    if (relation != "<" && relation != "<=" && relation != ">" && relation != ">=") {
        throw Arguments::Misuse(fmt::format("\"{}\" is none of == != < <= > >= contains", relation));
    }
    if (!a || !b) throw Value::Unavailable(fmt::format("\"{}\" is not a number", a ? right : left));
    // Equal numbers satisfy the relations that contain '='. Otherwise the direction decides: for 3
    // >= 5, "is less" is true but the relation does not start with '<', so the result is false.
    return *a == *b ? relation.ends_with('=') : (*a < *b) == relation.starts_with('<');
}

/// On the right of a comparison, a word that names nothing stands for itself.
std::string ReadOperand(Playthrough& play, const Word& word) {
    if (word.isQuoted) return word.text;
    // A remembered name wins over a value of the same name, as in TakeReading.
    if (const auto found = play.carried.remembered.find(word.text); found != play.carried.remembered.end()) {
        return found->second;
    }
    return Value::Exists(word.text) ? Value::Read(word.text) : word.text;
}

Condition Comparison(Playthrough& play, Arguments& words) {
    try {
        const std::string left = Condition::TakeReading(play, words);
        // A reading of true or false may stand alone. Any other reading needs a relation, so
        // without one the next line throws Misuse.
        if (words.IsEmpty() && (left == "true" || left == "false")) return {left == "true", "it is " + left};
        const std::string relation = words.TakeText("a comparison");
        const std::string right = ReadOperand(play, words.TakeWord("something to compare with"));
        return {Compare(left, relation, right), fmt::format("it is \"{}\", against \"{}\"", left, right)};
    } catch (const Value::Unavailable& unavailable) {
        // The reading may have failed with words still to come. They are dropped so that Finish in
        // Test does not complain about them.
        words.TakeRest();
        return {false, unavailable.what()};
    }
}

Condition TakeSingle(Playthrough& play, Arguments& words) {
    // Recursion lets `not` be repeated. As an unreadable value makes a comparison false, `not`
    // before it holds.
    if (words.Accept("not")) return Opposite(TakeSingle(play, words));
    if (words.Accept("visible")) return Visible(words.TakeWord("an object"));
    if (words.Accept("hidden")) return Opposite(Visible(words.TakeWord("an object")));
    if (words.Accept("tappable")) return Tappable(words.TakeWord("an object"));
    if (words.Accept("fits")) return Fits();
    return Comparison(play, words);
}

}  // namespace

Condition Condition::Test(Playthrough& play, Arguments words) {
    Arguments first = words.TakeBefore("or");
    Condition condition = TakeSingle(play, first);
    first.Finish();
    // Once an alternative holds, the words after it are not read, so a mistake in them shows only
    // when this one fails.
    if (condition.holds || !words.Accept("or")) return condition;

    const Condition other = Test(play, words);
    return {other.holds, other.holds ? other.finding : condition.finding + "\n  " + other.finding};
}

std::string Condition::TakeReading(Playthrough& play, Arguments& words) {
    if (words.Accept("count")) {
        const std::vector<SceneObject*> matches = Objects::Matching(words.TakeWord("an object"));
        // Counts visible matches. With no match this is "0" and not Unavailable, so `count X == 0`
        // can hold.
        return fmt::to_string(std::ranges::count_if(matches, [](auto* match) { return Objects::IsVisible(*match); }));
    }
    if (words.Accept("text")) {
        const Word& name = words.TakeWord("an object");
        if (const Condition visible = Visible(name); !visible.holds) throw Value::Unavailable(visible.finding);
        const std::optional<std::string> text = Objects::TextOf(Objects::Find(name));
        if (!text) throw Value::Unavailable(name.text + " shows no text");
        return *text;
    }
    const std::string& name = words.TakeText("a value");
    const auto remembered = play.carried.remembered.find(name);
    return remembered != play.carried.remembered.end() ? remembered->second : Value::Read(name);
}
