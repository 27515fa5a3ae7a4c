#include "engine/scene/Scenes.h"

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/markup/Markup.h"
#include "engine/markup/Template.h"
#include "engine/scene/World.h"

namespace {
std::string g_MainName;
std::vector<std::string> g_Loaded;
std::vector<Callback> g_Requests;
bool g_IsUnloading = false;

Routine Request(void (*work)(const std::string&), std::string name) {
    const auto done = std::make_shared<bool>(false);
    g_Requests.emplace_back([work, name, done] {
        *done = true;
        work(name);
    });
    co_await Until([done] { return *done; });
}
}  // namespace

Routine Scenes::Load(std::string name) {
    return Request(&LoadNow, std::move(name));
}

Routine Scenes::Add(std::string name) {
    return Request(&AddNow, std::move(name));
}

Routine Scenes::Remove(std::string name) {
    return Request(&RemoveNow, std::move(name));
}

void Scenes::RunRequests() {
    for (const Callback& request : std::exchange(g_Requests, {})) Guarded(nullptr, request);
}

void Scenes::LoadNow(const std::string& name) {
    Assets::Get<SceneFile>(name);  // A scene that is missing must fail before the old one is gone.
    UnloadWhere([](const SceneObject& root) { return !root.m_IsKept; });
#ifdef __GLIBC__
    // What the scene left behind lies free all over the heap, where glibc would keep it resident; given back now, it
    // does not stand beside what the next scene and its pictures take.
    malloc_trim(0);
#endif
    g_Loaded.clear();
    g_MainName = name;
    AddNow(name);
}

void Scenes::AddNow(const std::string& name) {
    const std::vector<SceneObject*> roots = Markup::Build(*Assets::Get<SceneFile>(name));
    g_Loaded.push_back(name);
    for (SceneObject* root : roots) root->m_SceneName = name;
    SceneObject::Release(roots);
    Log::Debug("Scene loaded: " + name);
    OnLoaded().Raise(name);
}

void Scenes::RemoveNow(const std::string& name) {
    UnloadWhere([&](const SceneObject& root) { return !root.m_IsKept && root.m_SceneName == name; });
    std::erase(g_Loaded, name);
}

void Scenes::UnloadWhere(const std::function<bool(const SceneObject&)>& shouldGo) {
    g_IsUnloading = true;
    // Again until nothing is left: whatever the departing objects create goes with them.
    for (bool found = true; found;) {
        std::vector<Ref<SceneObject>> going;
        for (SceneObject* root : World::Roots()) {
            if (shouldGo(*root)) going.emplace_back(root);
        }
        found = !going.empty();
        World::DestroyNow(going);
    }
    g_IsUnloading = false;
}

void Scenes::UnloadEverything() {
    UnloadWhere([](const SceneObject&) { return true; });
    g_Requests.clear();
    g_Loaded.clear();
    g_MainName.clear();
}

const std::string& Scenes::MainName() {
    return g_MainName;
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::find(g_Loaded, name) != g_Loaded.end();
}

bool Scenes::IsUnloading() {
    return g_IsUnloading;
}

Event<std::string>& Scenes::OnLoaded() {
    static Event<std::string> event;
    return event;
}
