/*
 * Finds scene objects by name, type, path or shown text. All flattens the scene tree, the matching
 * helpers narrow that list one path step at a time, and Matching moves visible objects to the
 * front, which matters to Find and others that take the first. The pointers lead into the live
 * scene and own nothing.
 */
#include "tools/playtest/Objects.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/ranges.h>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "tools/playtest/Arguments.h"

namespace {

using List = std::vector<SceneObject*>;

constexpr size_t k_SuggestionsShown = 8;

// Depth first, a parent before its children. The numbers in brackets count in this order.
void CollectBelow(const List& objects, List& found) {
    for (SceneObject* object : objects) {
        found.push_back(object);
        CollectBelow(object->Children(), found);
    }
}

List Where(List objects, const std::function<bool(const SceneObject&)>& isWanted) {
    std::erase_if(objects, [&](const SceneObject* object) { return !isWanted(*object); });
    return objects;
}

List Named(const List& objects, std::string_view name) {
    List named = Where(objects, [&](const SceneObject& object) { return object.Name() == name; });
    const TypeInfo* type = TypeInfo::Find(name);
    // A type's name is tried only when no object bears that name, so an object named like a type
    // hides the type's other objects.
    if (!named.empty() || !type) return named;
    return Where(objects, [&](const SceneObject& object) { return object.Get(*type) != nullptr; });
}

List MatchingStep(const List& objects, std::string_view step) {
    const size_t bracket = step.find('[');
    if (bracket == std::string_view::npos || !step.ends_with(']')) return Named(objects, step);

    // Takes what stands between the brackets: in "Slot[2]" the bracket is at 4 and the size is 7,
    // so one character from 5 on gives "2".
    const std::optional<double> number = ReadNumber(step.substr(bracket + 1, step.size() - bracket - 2));
    if (!number || *number < 1) Fail("in \"{}\" the brackets need a number from 1 up", step);
    const List visible = Where(Named(objects, step.substr(0, bracket)), &Objects::IsVisible);
    // Compared as a double before the cast, so a number beyond the visible objects gives an empty
    // list and not a bad index.
    return *number <= static_cast<double>(visible.size()) ? List{visible[static_cast<size_t>(*number) - 1]} : List{};
}

List MatchingPath(std::string_view path) {
    const List all = Objects::All();
    // Without a value until the first step is done, which searches the whole scene. An empty list
    // is different: it means a step found nothing, and the steps after it must find nothing
    // either.
    std::optional<List> found;
    for (const std::string_view step : SplitWords(path, "/")) {
        const auto isBelowFound = [&](const SceneObject& object) {
            // Asking through the parent keeps a found object from counting as below itself.
            return object.Parent() && std::ranges::any_of(*found, [&](const SceneObject* above) {
                       return object.Parent()->IsInside(*above);
                   });
        };
        found = MatchingStep(found ? Where(all, isBelowFound) : all, step);
    }
    return found.value_or(List{});
}

std::string WithoutTags(Text& text) {
    TextLayout layout;
    layout.SetText(text.GetText());
    return layout.PlainText();
}

std::string Lowered(std::string text) {
    // The cast to unsigned matters for bytes above 127, since tolower is undefined for other
    // negative values than EOF.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Alike are names that share their first five characters or contain one another. A short name
// inside the wanted one does not count: for "shopbutton", "button" is alike but "shop" is not.
bool AreAlike(const std::string& one, const std::string& other) {
    const auto shared = std::ranges::mismatch(one, other).in1 - one.begin();
    return shared >= 5 || one.find(other) != std::string::npos ||
           (one.size() >= 5 && other.find(one) != std::string::npos);
}

}  // namespace

List Objects::All() {
    List all;
    CollectBelow(World::Roots(), all);
    return all;
}

List Objects::Matching(const Word& name) {
    // The whole text must be equal, without its markup, and the object active.
    const auto showsTheWords = [&](const SceneObject& object) {
        Text* text = object.GetPointer<Text>();
        return text && object.IsActiveInHierarchy() && WithoutTags(*text) == name.text;
    };
    const List matches = name.isQuoted ? Where(All(), showsTheWords) : MatchingPath(name.text);
    // Visible matches first, then the rest, both in tree order.
    List found = Where(matches, &IsVisible);
    std::ranges::copy_if(matches, std::back_inserter(found),
                         [](const SceneObject* match) { return !IsVisible(*match); });
    return found;
}

SceneObject& Objects::Find(const Word& name) {
    const List found = Matching(name);
    if (found.empty()) Fail("{}", DescribeAbsence(name));
    return *found.front();
}

std::string Objects::DescribeAbsence(const Word& name) {
    if (name.isQuoted) return fmt::format("no text on screen reads \"{}\"", name.text);

    // Searches by the last step alone, without brackets: "Shop/Slot[2]" gives "slot". Without a
    // slash, npos + 1 wraps to 0 and the whole name is used.
    const std::string last = name.text.substr(name.text.rfind('/') + 1);
    const std::string wanted = Lowered(last.substr(0, last.find('[')));
    std::set<std::string> alike;
    for (const SceneObject* object : All()) {
        if (alike.size() < k_SuggestionsShown && AreAlike(Lowered(object->Name()), wanted))
            alike.insert(object->Path());
    }
    const std::string absence = fmt::format("there is no object \"{}\"", name.text);
    return alike.empty() ? absence : fmt::format("{}; these come close:\n    {}", absence, fmt::join(alike, "\n    "));
}

std::optional<std::string> Objects::TextOf(const SceneObject& object) {
    for (Text* text : object.GetAllInChildren<Text>()) {
        // A text on the object itself counts even while hidden, one on another object only when
        // visible.
        if (&text->Object() == &object || IsVisible(text->Object())) return WithoutTags(*text);
    }
    return std::nullopt;
}
