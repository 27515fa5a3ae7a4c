#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

struct MarkupNode;

/// The markup of one object and its descendants, from which any number of copies can be made.
struct Template {
    static constexpr std::string_view k_Kind = "template";
    static Asset<Template> Load(const AssetEntry& entry);

    std::string name;
    std::shared_ptr<const MarkupNode> root;
};

/// The markup of a scene: each child of its root element is a root object.
struct SceneFile {
    static constexpr std::string_view k_Kind = "scene";
    static Asset<SceneFile> Load(const AssetEntry& entry);

    std::shared_ptr<const MarkupNode> root;
};

/// Makes a copy, named like the template, whose references point inside the copy. If it is active under an active
/// parent, its components are created and enabled inside the call. Throws a ContentError for faulty markup.
Ref<SceneObject> Instantiate(const Asset<Template>& prefab, SceneObject* parent = nullptr);

/// The same, but the copy starts inactive, so none of its callbacks run yet.
Ref<SceneObject> InstantiateInactive(const Asset<Template>& prefab, SceneObject* parent = nullptr);

/// Makes a copy and gives the component on its root.
template <class T>
Ref<T> Instantiate(const Asset<Template>& prefab, SceneObject* parent = nullptr) {
    return Instantiate(prefab, parent)->Get<T>();
}
