#pragma once

#include <set>
#include <unordered_map>

#include "engine/markup/Markup.h"
#include "engine/markup/MarkupScope.h"
#include "engine/scene/Component.h"

/// The second half of building markup: once the whole tree stands, it sets fields and binds references and events.
class FieldBinder final : public Binder {
public:
    /// The element that asked for something, and the object that it stands for.
    struct Origin {
        SceneObject* object;
        const MarkupNode* node;
        int scopeId;
    };

    explicit FieldBinder(Markup::Inspection& inspection) : m_Inspection(inspection) {}

    void AddName(const Origin& origin, const std::string& name);
    void AddComponent(const Origin& origin, Component& component);
    /// Both go to one of the components that the object has so far.
    void AddAttribute(const Origin& origin, MarkupNode::Attribute attribute);
    void AddElement(const Origin& origin, MarkupNode element);

    void BindAll();

    /// Runs one step, noting its failure as a fault at the element.
    template <class Step>
    void Attempt(const MarkupNode& node, Step&& step) {
        try {
            node.Blame(step);
        } catch (const ContentError& error) {
            m_Inspection.faults.emplace_back(error.what());
        }
    }

    WeakHandle FindTarget(std::string_view id, std::string_view typeName) override;
    Handler<std::string_view> FindAction(std::string_view call) override;

private:
    /// An attribute, or with `element` set, a field element.
    struct Assignment {
        Origin origin;
        size_t componentCount;
        MarkupNode::Attribute attribute;
        std::unique_ptr<MarkupNode> element;
    };

    void Assign(const Assignment& assignment);
    FieldType::Slot FindField(const Assignment& assignment);
    void FillFromText(FieldType::Slot slot, std::string_view name, std::string_view text);
    void FillFromElement(FieldType::Slot slot, const MarkupNode& element);
    void BindByName(Component& component, const Field& field);

    SceneObject& FindNearest(std::string_view path) const;
    /// Those of this file when there are any, else those of the templates it uses.
    std::vector<SceneObject*> NamedBelow(std::string_view name) const;
    SceneObject* NearestNamed(std::string_view name, bool inThisFileOnly) const;

    Markup::Inspection& m_Inspection;
    Origin m_Current{};
    std::unordered_map<std::string, std::vector<Origin>> m_Named;
    std::vector<std::pair<Origin, Component*>> m_Components;
    std::vector<Assignment> m_Assignments;
    std::set<const void*> m_AssignedFields;
};
