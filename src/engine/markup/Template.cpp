/*
 * Loads templates and scenes as shared markup trees and makes live copies of a template. Build
 * creates the objects and Release lets them go on to run.
 */
#include "engine/markup/Template.h"

#include "engine/markup/Markup.h"
#include "engine/markup/MarkupNode.h"

Asset<Template> Template::Load(const AssetEntry& entry) {
    return std::make_shared<Template>(entry.name, MarkupNode::Of(entry));
}

Asset<SceneFile> SceneFile::Load(const AssetEntry& entry) {
    return std::make_shared<SceneFile>(MarkupNode::Of(entry));
}

// An absent prefab throws before anything is built.
Ref<SceneObject> Instantiate(const Asset<Template>& prefab, SceneObject* parent) {
    if (!prefab) throw std::logic_error("used an absent template");
    SceneObject& copy = Markup::Build(*prefab, parent);
    Markup::Release(copy);
    return copy;
}

Ref<SceneObject> InstantiateInactive(const Asset<Template>& prefab, SceneObject* parent) {
    if (!prefab) throw std::logic_error("used an absent template");
    SceneObject& copy = Markup::Build(*prefab, parent);
    // Must stand between Build and Release: after Release, the callbacks of an active copy could
    // already have run.
    copy.SetActive(false);
    Markup::Release(copy);
    return copy;
}
