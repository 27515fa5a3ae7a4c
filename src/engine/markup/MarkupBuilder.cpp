/*
 * Walks the markup tree, creating objects and components at once and queuing names and fields in
 * the binder, which runs after the walk so that a reference can name an object further on.
 * BuildChild sorts elements by tag, BuildObject chooses between a template and a plain object, and
 * BuildUse builds a template's root in a scope of its own. Dress applies the attributes and may
 * run several times on one object, first for a template's root and then for its use.
 */
#include "engine/markup/MarkupBuilder.h"

#include <cctype>

namespace {
constexpr int k_MaxTemplateNesting = 24;
constexpr int k_MaxRepeats = 1000;

// Tags such as items or Menu.items fill fields, while capitalised tags without a dot stand for
// objects or instructions.
bool IsFieldElement(const MarkupNode& node) {
    return std::islower(static_cast<unsigned char>(node.tag.front())) || node.tag.find('.') != std::string::npos;
}

/// Whether the caller's child goes into a slot, rather than speaking about the template's root.
bool IsSlotContent(const MarkupNode& node) {
    return !IsFieldElement(node) && node.tag != "Patch";
}

// Copies the element with its values filled in, because the binder reads it after the walk, when
// the scope of a Repeat round no longer exists.
MarkupNode Resolved(const MarkupNode& node, const MarkupScope& scope) {
    MarkupNode copy{.tag = node.tag, .attributes = scope.Resolve(node, false), .file = node.file, .line = node.line};
    for (const MarkupNode& child : node.children) {
        if (scope.Includes(child)) copy.children.push_back(Resolved(child, scope));
    }
    return copy;
}

std::string Take(MarkupScope::Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &MarkupNode::Attribute::name);
    if (found == attributes.end()) return {};
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

const TypeInfo& ComponentType(std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type) throw std::invalid_argument(fmt::format("unknown component or template \"{}\"", name));
    return *type;
}

void Disable(const SceneObject& object, std::string_view typeNames) {
    for (const std::string_view name : SplitWords(typeNames)) {
        Component* component = object.Get(ComponentType(name));
        if (!component) throw std::invalid_argument(fmt::format("there is no {} here to disable", name));
        component->SetEnabled(false);
    }
}

/// False when the attribute is not one of the object's own.
bool SetOnObject(SceneObject& object, std::string_view name, std::string_view value) {
    // These names are taken before the binder sees them, so a component field called scale is only
    // reached as Component.scale.
    if (name == "active") return object.SetActive(Parse<bool>(value)), true;
    if (name == "disabled") return Disable(object, value), true;
    if (name == "position") return object.SetLocalPosition(Parse<Vec2>(value)), true;
    if (name == "depth") return object.SetLocalDepth(Parse<float>(value)), true;
    if (name == "rotation") return object.SetLocalRotation(Parse<float>(value)), true;
    if (name == "scale") return object.SetLocalScale(Parse<Vec2>(value)), true;
    if (name == "tilt") return object.SetTilt(Parse<Vec2>(value)), true;
    return false;
}
}  // namespace

std::vector<SceneObject*> MarkupBuilder::Build(const Template& prefab, SceneObject* parent) {
    m_TopParent = parent;
    // Stands in for the tag that a template built directly does not have. The binder points at it,
    // so it must live until BindAll has run.
    const MarkupNode use{.tag = prefab.name, .file = prefab.root->file, .line = prefab.root->line};
    m_Binder.Attempt(use, [&] {
        SceneObject& object = BuildUse(prefab, use, {}, parent);
        if (m_Inspection.onObject) m_Inspection.onObject(use.Location(), object);
    });
    m_Binder.BindAll();
    return m_Tops;
}

std::vector<SceneObject*> MarkupBuilder::Build(const SceneFile& scene) {
    BuildChildren(*scene.root, {}, nullptr);
    m_Binder.BindAll();
    return m_Tops;
}

void MarkupBuilder::BuildChildren(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent) {
    for (const MarkupNode& child : node.children) BuildChild(child, scope, parent);
}

void MarkupBuilder::BuildChild(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent) {
    if (!scope.Includes(node)) return;
    m_Binder.Attempt(node, [&] {
        if (node.tag == "Repeat") return BuildRepeat(node, scope, parent);
        if (node.tag == "Slot") return BuildSlot(node, scope, parent);
        if (IsSlotContent(node)) {
            SceneObject& object = BuildObject(node, scope, parent);
            if (m_Inspection.onObject) m_Inspection.onObject(node.Location(), object);
            return;
        }
        if (!parent) node.Fail(fmt::format("<{}> must be inside an object", node.tag));
        if (node.tag == "Patch") return BuildPatch(node, scope, *parent);
        m_Binder.AddElement({parent, &node, scope.id}, Resolved(node, scope));
    });
}

SceneObject& MarkupBuilder::BuildObject(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent) {
    if (node.tag == "Use") {
        const auto prefab = Assets::Get<Template>(scope.Substitute(node.Get("template")));
        return BuildUse(*m_UsedTemplates.emplace_back(prefab), node, scope, parent);
    }
    // Inside the template Button, the tag Button means the component; looking it up as a template
    // would nest without end.
    if (node.tag != scope.templateName) {
        if (const auto prefab = Assets::Find<Template>(node.tag)) {
            return BuildUse(*m_UsedTemplates.emplace_back(prefab), node, scope, parent);
        }
    }
    const FieldBinder::Origin origin{&CreateObject(parent), &node, scope.id};
    origin.object->SetName(node.tag);
    if (node.tag != "Object") AddComponent(origin, node.tag);
    Dress(origin, scope.Resolve(node));
    BuildChildren(node, scope, origin.object);
    return *origin.object;
}

SceneObject& MarkupBuilder::BuildUse(const Template& prefab, const MarkupNode& node, const MarkupScope& scope,
                                     SceneObject* parent) {
    // A template that leads back to itself, directly or through others, reaches this limit: 24 may
    // be open at once and the 25th fails.
    if (m_Nesting >= k_MaxTemplateNesting) node.Fail(fmt::format("the template \"{}\" contains itself", prefab.name));
    std::set<std::string, std::less<>> filledSlots;
    // The new id keeps the names of two uses of one template apart when the binder looks for a
    // name in the same file.
    MarkupScope inner{++m_ScopeCount, prefab.name, {}, &node, &scope, &filledSlots};
    Attributes attributes = scope.Resolve(node, !MarkupScope::Declares(*prefab.root, "style"));
    if (node.tag == "Use") Take(attributes, "template");
    inner.TakeParameters(*prefab.root, attributes);

    SceneObject* object = nullptr;
    ++m_Nesting;
    // Attempt notes a fault instead of passing it on, so the nesting count is put back, and a null
    // object then adds a fault at the use as well.
    m_Binder.Attempt(*prefab.root, [&] { object = &BuildObject(*prefab.root, inner, parent); });
    --m_Nesting;
    if (!object) node.Fail(fmt::format("\"{}\" could not be built", prefab.name));

    object->SetName(prefab.name);
    Dress({object, &node, scope.id}, std::move(attributes));
    // The root has been built by now, so filledSlots is complete. Content for a slot that was met
    // has been placed by BuildSlot; content without a slot name goes under the root when the
    // template has no unnamed slot; any other slot name is a fault.
    for (const MarkupNode& child : node.children) {
        const std::string_view slot = child.Get("slot");
        if (IsSlotContent(child) && filledSlots.contains(slot)) continue;
        if (!slot.empty()) child.Fail(fmt::format("\"{}\" has no slot \"{}\"", prefab.name, slot));
        BuildChild(child, scope, object);
    }
    return *object;
}

void MarkupBuilder::BuildRepeat(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent) {
    const std::string each = scope.Substitute(node.Get("each"));
    const std::vector<std::string_view> items = SplitWords(each);
    const int count =
        node.Find("each") ? static_cast<int>(items.size()) : Parse<int>(scope.Substitute(node.Get("count")));
    if (count > k_MaxRepeats) node.Fail("that is too many repeats");
    for (int index = 0; index < count; ++index) {
        // The copy keeps the scope id, so names from all rounds count as one file. With each="red
        // blue", the first round has i 0, n 1 and item red.
        MarkupScope round = scope;
        round.parameters.insert(round.parameters.begin(),
                                {{"i", std::to_string(index)}, {"n", std::to_string(index + 1)}});
        if (!items.empty()) round.parameters.insert(round.parameters.begin(), {"item", std::string(items[index])});
        BuildChildren(node, round, parent);
    }
}

void MarkupBuilder::BuildSlot(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent) {
    if (!scope.caller) node.Fail("only a template can have a <Slot>");
    const std::string_view name = node.Get("name");
    scope.filledSlots->emplace(name);
    for (const MarkupNode& child : scope.caller->children) {
        // The content is built in the caller's scope, so its parameters and ids are those of the
        // file it was written in.
        if (IsSlotContent(child) && child.Get("slot") == name) BuildChild(child, *scope.callerScope, parent);
    }
}

void MarkupBuilder::BuildPatch(const MarkupNode& node, const MarkupScope& scope, SceneObject& inside) {
    Attributes attributes = scope.Resolve(node);
    const std::string path = Take(attributes, "target");
    // The target must exist already, which works for a Patch under a template's use because
    // BuildUse builds the root first.
    SceneObject* target = inside.FindDescendant(path);
    if (!target) node.Fail(fmt::format("\"{}\" has nothing called \"{}\"", inside.Name(), path));
    Dress({target, &node, scope.id}, std::move(attributes));
    BuildChildren(node, scope, target);
}

SceneObject& MarkupBuilder::CreateObject(SceneObject* parent) {
    // Only objects directly under the given parent are tops; for a scene that parent is null.
    const bool isTop = parent == m_TopParent;
    auto* object = new SceneObject({}, parent, isTop);
    if (isTop) m_Tops.push_back(object);
    return *object;
}

void MarkupBuilder::Dress(const FieldBinder::Origin& origin, Attributes attributes) {
    // The id is applied last and wins when both are set.
    for (const std::string& name : {Take(attributes, "name"), Take(attributes, "id")}) {
        if (!name.empty()) origin.object->SetName(name);
    }
    // A used template's root is recorded twice, under its inner name for the template's file and
    // under its outer one for the file that uses it.
    m_Binder.AddName(origin, origin.object->Name());

    // Components come before the other attributes, since "disabled" looks for them and
    // AddAttribute counts them.
    const std::string typeNames = Take(attributes, "with");
    for (const std::string_view typeName : SplitWords(typeNames)) AddComponent(origin, typeName);
    for (MarkupNode::Attribute& attribute : attributes) {
        if (SetOnObject(*origin.object, attribute.name, attribute.value)) continue;
        m_Binder.AddAttribute(origin, std::move(attribute));
    }
}

void MarkupBuilder::AddComponent(const FieldBinder::Origin& origin, std::string_view typeName) {
    const TypeInfo& type = ComponentType(typeName);
    const auto& components = origin.object->Components();
    if (std::ranges::any_of(components, [&](const auto& component) { return &component->Type() == &type; })) return;
    const size_t before = components.size();
    origin.object->Add(type);
    for (size_t index = before; index < components.size(); ++index) m_Binder.AddComponent(origin, *components[index]);
}
