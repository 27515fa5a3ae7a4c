/*
 * Works in two stages that share the binder's records. While the tree is being built, the Add
 * calls only store names, components and assignments; BindAll then writes the assignments in
 * stored order, and afterwards binds by name the references that no assignment touched. Each step
 * first puts its origin in m_Current, which the lookups use to tell where in the tree and in which
 * file a name was written. Reject throws without a place, which Attempt adds before it notes the
 * fault.
 */
#include "engine/markup/FieldBinder.h"

#include <climits>

namespace {
template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> message, Args&&... args) {
    throw std::invalid_argument(fmt::format(message, std::forward<Args>(args)...));
}

/// How many steps up from `from` it takes to have `other` inside.
int StepsToReach(const SceneObject* from, const SceneObject& other) {
    // Example: from a Button in a Row in a Panel, an object below the Panel but outside the Row
    // takes 2 steps. With no common ancestor the count runs past the root, which still ranks that
    // object behind closer ones.
    int steps = 0;
    for (; from && !other.IsInside(*from); from = from->Parent()) ++steps;
    return steps;
}

// Searches depth first, so a match deep in the first child wins over one on the second child
// itself.
Component* FindAtOrBelow(const SceneObject& object, const TypeInfo& type) {
    if (Component* own = object.Get(type)) return own;
    for (const SceneObject* child : object.Children()) {
        if (Component* found = FindAtOrBelow(*child, type)) return found;
    }
    return nullptr;
}

WeakHandle TargetOn(SceneObject& object, std::string_view typeName) {
    if (typeName == "SceneObject") return WeakHandle(&object);
    const TypeInfo* type = typeName == "Component" ? &Component::StaticType() : TypeInfo::Find(typeName);
    if (!type) Reject("{} is not a component", typeName);
    const Component* component = FindAtOrBelow(object, *type);
    if (!component) Reject("\"{}\" has no {}", object.Name(), typeName);
    return WeakHandle(component);
}

Component* FindReceiver(const SceneObject& object, std::string_view action) {
    for (const auto& component : object.Components()) {
        if (component->Type().FindAction(action)) return component.get();
    }
    return nullptr;
}

std::string ComponentNames(const SceneObject& object) {
    std::string names;
    for (const auto& component : object.Components()) names.append(" ").append(component->Type().name);
    return names.empty() ? " no components" : names;
}
}  // namespace

void FieldBinder::AddName(const Origin& origin, const std::string& name) {
    m_Named[name].push_back(origin);
}

void FieldBinder::AddComponent(const Origin& origin, Component& component) {
    m_Components.emplace_back(origin, &component);
}

void FieldBinder::AddAttribute(const Origin& origin, MarkupNode::Attribute attribute) {
    // The count freezes which components may take the attribute. If the object has 2 now and a
    // Patch later adds a third with the same field, FindField still looks only at the first 2 and
    // finds no ambiguity.
    m_Assignments.push_back({origin, origin.object->Components().size(), std::move(attribute)});
}

void FieldBinder::AddElement(const Origin& origin, MarkupNode element) {
    AddAttribute(origin, {element.tag});
    m_Assignments.back().element = std::make_unique<MarkupNode>(std::move(element));
}

void FieldBinder::BindAll() {
    for (const Assignment& assignment : m_Assignments) {
        m_Current = assignment.origin;
        Attempt(*m_Current.node, [&] { Assign(assignment); });
    }
    for (const auto& [origin, component] : m_Components) {
        m_Current = origin;
        for (const Field& field : component->Type().fields) {
            // The set holds field addresses, so a reference that markup has set, even to "none",
            // is not bound by name afterwards.
            if (field.type->targetName.empty() || m_AssignedFields.contains(field.address(component))) continue;
            Attempt(*origin.node, [&] { BindByName(*component, field); });
        }
    }
}

void FieldBinder::Assign(const Assignment& assignment) {
    const FieldType::Slot slot = FindField(assignment);
    // Recorded before the value is read, so a value that fails gives one fault and not a second
    // one from BindByName.
    m_AssignedFields.insert(slot.address);
    if (assignment.element) return FillFromElement(slot, *assignment.element);
    FillFromText(slot, assignment.attribute.name, assignment.attribute.value);
}

FieldType::Slot FieldBinder::FindField(const Assignment& assignment) {
    const std::string_view written = assignment.attribute.name;
    const size_t dot = written.find('.');
    // Without a dot, npos + 1 wraps to 0 and the whole text is the name; "Button.color" splits
    // into Button and color.
    const std::string_view name = written.substr(dot + 1);
    const TypeInfo* wanted = dot == std::string_view::npos ? nullptr : TypeInfo::Find(written.substr(0, dot));
    if (dot != std::string_view::npos && !wanted) Reject("unknown component \"{}\"", written.substr(0, dot));

    // A plain field wins over a reference of the same name, since that one can bind by itself.
    std::vector<FieldType::Slot> plain, references;
    for (size_t index = 0; index < assignment.componentCount; ++index) {
        Component& component = *m_Current.object->Components()[index];
        const Field* field = component.Type().FindField(name);
        if (!field || (wanted && !component.Type().IsA(*wanted))) continue;
        (field->type->targetName.empty() ? plain : references).push_back({field->address(&component), field->type});
    }
    const auto& matches = plain.empty() ? references : plain;
    if (matches.empty()) Reject("unknown field \"{}\" (the object has{})", written, ComponentNames(*m_Current.object));
    if (matches.size() > 1) {
        Reject("several of{} have \"{}\": write Component.{}", ComponentNames(*m_Current.object), name, name);
    }
    return matches.front();
}

void FieldBinder::FillFromText(FieldType::Slot slot, std::string_view name, std::string_view text) {
    if (m_Inspection.onAttribute) m_Inspection.onAttribute(m_Current.node->Location(), name, text);
    try {
        slot.type->parse(slot.address, text, *this);
    } catch (const std::invalid_argument& error) {
        Reject("{}: {}", name, error.what());
    }
}

void FieldBinder::FillFromElement(FieldType::Slot slot, const MarkupNode& element) {
    // A list gains one entry here for each element, and the rest of the method fills that entry
    // instead of the list.
    if (slot.type->append) slot = slot.type->append(slot.address);
    if (!slot.type->record) {
        if (!element.Find("value")) element.Fail(fmt::format("<{}> needs \"value\"", element.tag));
        return FillFromText(slot, element.tag, element.Get("value"));
    }

    const TypeInfo& record = slot.type->record();
    const auto member = [&](std::string_view name) -> FieldType::Slot {
        const Field* field = record.FindField(name);
        if (!field) element.Fail(fmt::format("{} has no field \"{}\"", record.name, name));
        return {field->address(slot.address), field->type};
    };
    for (const auto& [name, value] : element.attributes) FillFromText(member(name), name, value);
    for (const MarkupNode& child : element.children) FillFromElement(member(child.tag), child);
    // References inside a record are not bound by name as those of a component are, so a required
    // one has to stand as an attribute. Lists and optional ones may be left out.
    for (const Field& field : record.fields) {
        const bool isRequiredReference = !field.type->targetName.empty() && !field.type->append && !field.isOptional;
        if (isRequiredReference && !element.Find(field.name)) {
            element.Fail(fmt::format("<{}> needs \"{}\"", element.tag, field.name));
        }
    }
}

void FieldBinder::BindByName(Component& component, const Field& field) {
    const std::string_view typeName = field.type->targetName;
    const std::vector<SceneObject*> below = NamedBelow(field.name);
    // A list takes every match below the object, and finding none is no fault.
    if (field.type->append) {
        for (SceneObject* object : below) {
            *static_cast<WeakHandle*>(field.type->append(field.address(&component)).address) =
                TargetOn(*object, typeName);
        }
        return;
    }

    auto& reference = *static_cast<WeakHandle*>(field.address(&component));
    const TypeInfo* type = TypeInfo::Find(typeName);
    // Tries the places in order: below this object, then the nearest of that name in the same
    // file, then a component on the object itself. An optional reference stops after the first.
    // Once a name matches, TargetOn faults if the type is missing there, and the later places are
    // not tried.
    if (!below.empty()) {
        reference = TargetOn(*below.front(), typeName);
    } else if (field.isOptional) {
        return;
    } else if (SceneObject* elsewhere = NearestNamed(field.name, true)) {
        reference = TargetOn(*elsewhere, typeName);
    } else if (const Component* own = type ? m_Current.object->Get(*type) : nullptr) {
        reference = WeakHandle(own);
    } else {
        Reject("{}.{} is not bound: it needs a {} with id=\"{}\"", component.Type().name, field.name, typeName,
               field.name);
    }
}

WeakHandle FieldBinder::FindTarget(std::string_view id, std::string_view typeName) {
    return id == "none" ? WeakHandle() : TargetOn(FindNearest(id), typeName);
}

Handler<std::string_view> FieldBinder::FindAction(std::string_view call) {
    const size_t open = call.find('(');
    // Empty brackets still make an argument: "Show()" passes an empty text, while "Show" passes on
    // what the event raised.
    std::optional<std::string> argument;
    if (open != std::string_view::npos) {
        if (!call.ends_with(')')) Reject("\"{}\" lacks its closing bracket", call);
        argument = call.substr(open + 1, call.size() - open - 2);
    }
    // The dot is sought before the bracket, so "Menu/List.Wait(0.5)" splits into the path
    // Menu/List, the action Wait and the argument 0.5.
    const size_t dot = call.substr(0, open).rfind('.');
    const std::string_view name = call.substr(0, open).substr(dot + 1);

    Component* receiver = nullptr;
    if (dot != std::string_view::npos) {
        receiver = FindReceiver(FindNearest(call.substr(0, dot)), name);
    } else {
        // Without a path, the search climbs from the current object, and the closest one with the
        // action wins.
        for (const SceneObject* object = m_Current.object; object && !receiver; object = object->Parent()) {
            receiver = FindReceiver(*object, name);
        }
    }
    if (!receiver) Reject("no component has the action \"{}\"", call.substr(0, open));
    // The argument is captured as a string of its own, since `call` is only a view.
    return {receiver, [receiver, run = receiver->Type().FindAction(name)->run, argument](std::string_view raised) {
                run(*receiver, argument ? *argument : raised);
            }};
}

SceneObject& FieldBinder::FindNearest(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // A name of this file wins over a nearer one in another file. Only the first part of the path
    // is looked up this way; the rest must lie below it, and no second candidate is tried if it
    // does not.
    SceneObject* found = name == "." ? m_Current.object : NearestNamed(name, true);
    if (!found) found = NearestNamed(name, false);
    if (found && slash != std::string_view::npos) found = found->FindDescendant(path.substr(slash + 1));
    if (!found) Reject("nothing has the id \"{}\"", path);
    return *found;
}

std::vector<SceneObject*> FieldBinder::NamedBelow(std::string_view name) const {
    std::vector<SceneObject*> inThisFile, inOthers;
    if (const auto named = m_Named.find(std::string(name)); named != m_Named.end()) {
        for (const Origin& origin : named->second) {
            if (!origin.object->IsInside(*m_Current.object)) continue;
            (origin.scopeId == m_Current.scopeId ? inThisFile : inOthers).push_back(origin.object);
        }
    }
    return inThisFile.empty() ? inOthers : inThisFile;
}

SceneObject* FieldBinder::NearestNamed(std::string_view name, bool inThisFileOnly) const {
    const auto named = m_Named.find(std::string(name));
    if (named == m_Named.end()) return nullptr;
    SceneObject* nearest = nullptr;
    int fewestSteps = INT_MAX;
    for (const Origin& origin : named->second) {
        if (inThisFileOnly && origin.scopeId != m_Current.scopeId) continue;
        if (const int steps = StepsToReach(m_Current.object, *origin.object); steps < fewestSteps) {
            nearest = origin.object;
            fewestSteps = steps;
        }
    }
    return nearest;
}
