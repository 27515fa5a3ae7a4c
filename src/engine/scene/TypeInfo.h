#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handler.h"

class Component;
struct TypeInfo;

/// What a field needs from the markup around it. Both throw when the name leads nowhere.
class Binder {
public:
    /// The object with that id, or its component of the named type.
    virtual WeakHandle FindTarget(std::string_view id, std::string_view typeName) = 0;
    /// For "Action", "id.Action" or "Action(argument)": a handler that takes the event's argument as text.
    virtual Handler<std::string_view> FindAction(std::string_view call) = 0;

protected:
    ~Binder() = default;
};

/// How markup fills one C++ type.
struct FieldType {
    /// Something that an element can fill: a record, or a plain value.
    struct Slot {
        void* address;
        const FieldType* type;
    };

    const std::type_info* id = nullptr;  ///< Of the pointer type, which may be incomplete.
    void (*parse)(void* value, std::string_view text, Binder& binder) = nullptr;
    Slot (*append)(void* list) = nullptr;   ///< Lists only.
    const TypeInfo& (*record)() = nullptr;  ///< Records only.
    std::string_view targetName;            ///< Refs and lists of Refs only.
};

/// A member that markup can set.
struct Field {
    std::string_view name;
    void* (*address)(void* owner);  ///< The owner is the Component base, or the record.
    const FieldType* type;
    bool isOptional;
};

/// An operation that markup, clip events and play scripts can call by name.
struct Action {
    std::string_view name;
    void (*run)(Component& component, std::string_view argument);
};

/// What the engine knows of a component or record class. Fields and actions include those of its bases.
struct TypeInfo {
    static const TypeInfo* Find(std::string_view name);
    static bool Register(const TypeInfo& type);

    bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }
    const Field* FindField(std::string_view fieldName) const;
    const Action* FindAction(std::string_view actionName) const;
    void CountInstance(int change) const;

    std::string_view name;
    const TypeInfo* base = nullptr;
    Component* (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Action> actions;
    std::vector<const TypeInfo& (*)()> needs;
    bool wantsFrame = false, wantsLateFrame = false, wantsFixedStep = false;
    /// Of this class and those derived from it; lets a search for a missing manager end at once.
    mutable int instanceCount = 0;
};

/// Fills a record from "a,b,c", field by field in the order they are listed.
void ParseRecord(void* record, const TypeInfo& type, std::string_view text, Binder& binder);
