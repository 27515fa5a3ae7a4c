/*
 * Finds the component behind a manager's Instance, or makes it. FindSingleton searches the scenes
 * depth first; when it finds nothing, MakeSingleton tries an object of the type's name, then a
 * template, then a new empty object.
 */
#include "engine/scene/PrefabSingleton.h"

#include "engine/core/Log.h"
#include "engine/markup/Template.h"
#include "engine/scene/World.h"

namespace {
void CollectOfType(const std::vector<SceneObject*>& objects, const TypeInfo& type, Search search,
                   std::vector<Component*>& found) {
    for (const SceneObject* object : objects) {
        // Skips the whole subtree, as nothing below an inactive object is active in the hierarchy.
        if (search == Search::Active && !object->IsActiveInHierarchy()) continue;
        if (Component* component = object->Get(type)) found.push_back(component);
        CollectOfType(object->Children(), type, search, found);
    }
}

std::vector<Component*> AllOfType(const TypeInfo& type, Search search) {
    std::vector<Component*> found;
    if (type.instanceCount > 0) CollectOfType(World::Roots(), type, search, found);
    return found;
}

Ref<SceneObject> TryInstantiate(std::string_view path) {
    try {
        // "Singletons/GlobalUI" gives "GlobalUI"; without a slash rfind returns npos, and npos + 1
        // wraps to 0, which keeps the whole name.
        const Asset<Template> prefab = Assets::Find<Template>(path.substr(path.rfind('/') + 1));
        return prefab ? Instantiate(prefab) : nullptr;
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        // Null lets MakeSingleton go on to a plain new object.
        return nullptr;
    }
}
}  // namespace

Component* detail::FindSingleton(const TypeInfo& type) {
    // During unloading, managers that are already inactive still count, so Instance finds them
    // instead of making a new one.
    const auto found = AllOfType(type, Scenes::IsUnloading() ? Search::All : Search::Active);
    return found.empty() ? nullptr : found.front();
}

void detail::RequireSingle(const TypeInfo& type) {
    if (const size_t count = AllOfType(type, Search::Active).size(); count > 1) {
        throw std::logic_error(fmt::format("Too many ({}) prefab singletons of type: {}", count, type.name));
    }
}

Component& detail::MakeSingleton(const TypeInfo& type, const PrefabAttribute* prefab) {
    const std::string name(type.name);
    Ref<SceneObject> object = World::FindObject(name);
    if (!object) object = World::FindObject(name + "(Clone)");
    if (!object && prefab) object = TryInstantiate(prefab->Name().empty() ? type.name : prefab->Name());
    if (!object) object = SceneObject::Create(name);
    Component* existing = object->Get(type);
    // An object found by name or made from a template may already carry the component, so one is
    // added only when it is lacking.
    return existing ? *existing : object->Add(type);
}

void detail::MoveUnderNamedObject(SceneObject& object, std::string_view parentName) {
    if (parentName.empty()) return;
    Ref<SceneObject> parent = World::FindObject(parentName);
    if (!parent) parent = SceneObject::Create(std::string(parentName));
    object.SetParent(parent, Keep::WorldPlace);
}
