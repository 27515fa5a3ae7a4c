/*
 * Keeps a table of named readers and turns a name into text. Value objects fill the table as they
 * are constructed; Read then tries an exact name or a family first, and takes the name for an
 * object path and field only when no registered name shares its first segment.
 */
#include "tools/playtest/Value.h"

#include <fmt/ranges.h>

#include "engine/scene/Component.h"
#include "tools/playtest/Objects.h"

namespace {

// Built on first use, because values at namespace scope in other source files may register before
// this file's own statics are initialised.
std::map<std::string, Value::Reader>& Registry() {
    static std::map<std::string, Value::Reader> values;
    return values;
}

/// The value of that name, or else the most specific family that it belongs to.
const std::pair<const std::string, Value::Reader>* Lookup(const std::string& name) {
    const std::pair<const std::string, Value::Reader>* best = nullptr;
    for (const auto& entry : Registry()) {
        // The map runs in ascending order, where a prefix sorts before anything longer, so the
        // last match is the longest and an exact name beats its families.
        if (entry.first == name || (entry.first.ends_with('.') && name.starts_with(entry.first))) best = &entry;
    }
    return best;
}

template <class... Types>
std::optional<std::string> ReadField(Component& component, std::string_view name) {
    std::optional<std::string> text;
    const auto read = [&](const auto* field) {
        if (field) text = fmt::format("{}", *field);
    };
    (read(component.FindField<Types>(name)), ...);
    return text;
}

std::string ReadObjectField(const std::string& path, const std::string& field) {
    const std::vector<SceneObject*> objects = Objects::Matching({path});
    if (objects.empty()) throw Value::Unavailable(Objects::DescribeAbsence({path}));
    // The first matching object alone is searched, and its first component with such a field wins.
    for (const auto& component : objects.front()->Components()) {
        if (auto text = ReadField<bool, int, std::int64_t, float, double, std::string>(*component, field)) return *text;
    }
    Fail("{} has no number, flag or text field \"{}\"", objects.front()->Path(), field);
}

std::vector<std::string> NamesStartingWith(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& [name, read] : Registry()) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

}  // namespace

void Value::Register(std::string name, Reader read) {
    // Without this check emplace would silently keep the first reader.
    if (Registry().contains(name)) Fail("two play values are called {}", name);
    Registry().emplace(std::move(name), std::move(read));
}

const std::map<std::string, Value::Reader>& Value::All() {
    return Registry();
}

bool Value::Exists(const std::string& name) {
    return Lookup(name) != nullptr;
}

std::string Value::Read(const std::string& name) {
    // "pace.arrivalMinute.1" hands "1" to the family "pace.arrivalMinute."; an exact name hands
    // over an empty rest.
    if (const auto* entry = Lookup(name)) return entry->second(name.substr(entry->first.size()));

    const size_t point = name.rfind('.');
    if (point == std::string::npos) Fail("there is no value \"{}\"; playtest --list shows them all", name);
    if (const auto related = NamesStartingWith(name.substr(0, name.find('.') + 1)); !related.empty()) {
        Fail("there is no value \"{}\", only {}", name, fmt::join(related, ", "));
    }
    // Split at the last point: "A.B.c" reads field "c" of "A.B".
    return ReadObjectField(name.substr(0, point), name.substr(point + 1));
}
