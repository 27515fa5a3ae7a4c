#pragma once

#include "engine/markup/FieldBinder.h"
#include "engine/markup/Template.h"

/// The first half of building markup: it expands templates into objects and components, and hands every field to a
/// FieldBinder.
class MarkupBuilder {
public:
    explicit MarkupBuilder(Markup::Inspection& inspection) : m_Inspection(inspection), m_Binder(inspection) {}

    /// Both give the held-back top objects, even when there were faults.
    std::vector<SceneObject*> Build(const Template& prefab, SceneObject* parent);
    std::vector<SceneObject*> Build(const SceneFile& scene);

private:
    using Attributes = MarkupScope::Attributes;

    void BuildChild(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent);
    void BuildChildren(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent);
    SceneObject& BuildObject(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent);
    SceneObject& BuildUse(const Template& prefab, const MarkupNode& node, const MarkupScope& scope,
                          SceneObject* parent);
    void BuildRepeat(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent);
    void BuildSlot(const MarkupNode& node, const MarkupScope& scope, SceneObject* parent);
    void BuildPatch(const MarkupNode& node, const MarkupScope& scope, SceneObject& inside);

    SceneObject& CreateObject(SceneObject* parent);
    void Dress(const FieldBinder::Origin& origin, Attributes attributes);
    void AddComponent(const FieldBinder::Origin& origin, std::string_view typeName);

    Markup::Inspection& m_Inspection;
    FieldBinder m_Binder;
    SceneObject* m_TopParent = nullptr;
    std::vector<SceneObject*> m_Tops;
    /// Keeps the elements that the binder points at in memory.
    std::vector<Asset<Template>> m_UsedTemplates;
    int m_ScopeCount = 0;
    int m_Nesting = 0;
};
