/*
 * Keeps the name lookup for component types and fills records from text. Register stores pointers
 * to the TypeInfo and to its name, so both must live as long as the registry; Find returns null
 * for an unknown name.
 */
#include "engine/scene/TypeInfo.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace {
std::unordered_map<std::string_view, const TypeInfo*>& Registry() {
    // Made on first use, so Register also works during the static initialisation of other source
    // files.
    static std::unordered_map<std::string_view, const TypeInfo*> registry;
    return registry;
}

/// Searches from the back, so that a derived class's member hides its base's.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->name == name) return &*member;
    }
    return nullptr;
}
}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool TypeInfo::Register(const TypeInfo& type) {
    // A second type of the same name is refused, and Find keeps returning the first.
    const bool isNew = Registry().emplace(type.name, &type).second;
    if (!isNew) Log::Error(fmt::format("two components are called {}", type.name));
    return isNew;
}

const Field* TypeInfo::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const Action* TypeInfo::FindAction(std::string_view actionName) const {
    return FindByName(actions, actionName);
}

void TypeInfo::CountInstance(int change) const {
    // Walks up the bases, so each count covers derived classes too.
    for (const TypeInfo* type = this; type; type = type->base) type->instanceCount += change;
}

void ParseRecord(void* record, const TypeInfo& type, std::string_view text, Binder& binder) {
    const auto values = SplitWords(text, ",");
    // Checked before anything is written; with fewer values than fields, the remaining fields keep
    // what they had.
    if (values.size() > type.fields.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" has more values than {} has fields", text, type.name));
    }
    for (size_t index = 0; index < values.size(); ++index) {
        const Field& field = type.fields[index];
        field.type->parse(field.address(record), values[index], binder);
    }
}
