/*
 * Drives one frame as a fixed sequence: clock, posted calls, scene requests, then component
 * callbacks with the engine's own steps between them. Components enter through AddRunning and get
 * OnStarted before their first frame callback. DestroyLater only queues an object; DestroyDoomed
 * empties the queue once the end-of-frame routines have run, so Layout and End steps no longer
 * meet those objects. The state is global and unlocked, so it all belongs to one thread.
 */
#include "engine/scene/World.h"

#include "engine/core/Prefetch.h"
#include "engine/os/Dispatcher.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace {
ActiveList<Component> g_FrameList, g_LateFrameList, g_FixedStepList;
std::vector<Ref<Component>> g_Unstarted;
std::vector<Ref<SceneObject>> g_Doomed;
// Game time not yet covered by fixed steps; less than one step is left after each frame.
double g_FixedStepDebt = 0;
bool g_IsPaused = false;
bool g_IsQuitRequested = false;

std::vector<std::pair<FramePhase, void (*)()>>& Steps() {
    // A local static, because FrameStep objects in other source files register during static
    // initialisation, in no set order between files.
    static std::vector<std::pair<FramePhase, void (*)()>> steps;
    return steps;
}

void RunPhase(FramePhase wanted) {
    for (const auto& [phase, step] : Steps()) {
        if (phase == wanted) Guarded(nullptr, step);
    }
}
}  // namespace

FrameStep::FrameStep(FramePhase phase, void (*step)()) {
    Steps().emplace_back(phase, step);
}

void World::RunFrame(double elapsedSeconds) {
    const auto call = [](ActiveList<Component>& list, void (Component::*callback)()) {
        StartNewComponents();
        list.ForEach(
            [callback](Component& component) {
                // Skips a component that was enabled during this very pass; its OnStarted has not
                // run yet.
                if (component.m_IsStarted) component.Call(callback);
            },
            [](const Component& component, int steps) {
                // Far enough into a unit to reach its state.
                constexpr size_t k_ComponentBytes = 320;
                // Each smaller step count reads what the larger one before it fetched: the
                // component, its object, the child array, then the children.
                if (steps == 4) return Prefetch(&component, k_ComponentBytes);
                const SceneObject& object = component.Object();
                if (steps == 3) return Prefetch(&object, sizeof(SceneObject));
                // Moving an object reaches the few objects below it; a pool's thousands are not asked for.
                constexpr size_t k_Children = 4;
                const std::span<SceneObject* const> children = object.Children();
                if (steps == 2) return Prefetch(children.data());
                for (const SceneObject* child : children.first(std::min(children.size(), k_Children))) {
                    Prefetch(child, sizeof(SceneObject));
                }
            });
    };

    AdvanceTime(elapsedSeconds);
    Dispatcher::RunPosted();
    Scenes::RunRequests();
    RunPhase(FramePhase::Begin);
    StartNewComponents();
    RunPhase(FramePhase::Input);

    // Fixed-step callbacks see 0.02 from Time::Delta(); the frame's own delta is put back after
    // the loop.
    const float delta = std::exchange(Time::s_Delta, Time::k_FixedDelta);
    // A debt of 0.015 plus a delta of 0.05 makes three steps and leaves 0.005 for the next frame.
    for (g_FixedStepDebt += delta; g_FixedStepDebt >= Time::k_FixedDelta; g_FixedStepDebt -= Time::k_FixedDelta) {
        call(g_FixedStepList, &Component::OnFixedStep);
        RunPhase(FramePhase::FixedStep);
    }
    Time::s_Delta = delta;

    call(g_FrameList, &Component::OnFrame);
    Scheduler::RunDueCalls();
    Scheduler::ResumeRoutines();
    RunPhase(FramePhase::Animation);
    call(g_LateFrameList, &Component::OnLateFrame);
    RunPhase(FramePhase::Particles);
    Scheduler::ResumeEndOfFrameRoutines();
    DestroyDoomed();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::End);
}

void World::AdvanceTime(double elapsedSeconds) {
    // A hitch of 3 s moves game time by 0.1 at scale 1, but RealNow by the full 3.
    const double capped = std::clamp<double>(elapsedSeconds, 0, Time::k_MaxDelta);
    ++Time::s_Frame;
    Time::s_UnscaledDelta = static_cast<float>(capped);
    Time::s_Delta = Time::s_UnscaledDelta * Time::s_Scale;
    Time::s_Now += capped * Time::s_Scale;
    Time::s_UnscaledNow += capped;
    Time::s_RealNow += std::max(elapsedSeconds, 0.0);
}

void World::StartNewComponents() {
    // By index: starting one component may enable others, which then start in the same pass.
    for (size_t index = 0; index < g_Unstarted.size(); ++index) {
        Component* component = g_Unstarted[index];
        // A component disabled before its start is dropped here; as it is still unstarted,
        // AddRunning will list it again.
        if (!component || !component->m_IsRunning || component->m_IsStarted) continue;
        // Set before the callback, so that AddRunning does not list the component again if
        // OnStarted disables and re-enables it.
        component->m_IsStarted = true;
        component->Call(&Component::OnStarted);
    }
    g_Unstarted.clear();
}

void World::AddRunning(Component& component) {
    const TypeInfo& type = component.Type();
    if (!component.m_IsStarted) g_Unstarted.emplace_back(&component);
    if (type.wantsFrame) g_FrameList.Add(&component);
    if (type.wantsLateFrame) g_LateFrameList.Add(&component);
    if (type.wantsFixedStep) g_FixedStepList.Add(&component);
}

void World::RemoveRunning(Component& component) {
    const TypeInfo& type = component.Type();
    if (type.wantsFrame) g_FrameList.Remove(&component);
    if (type.wantsLateFrame) g_LateFrameList.Remove(&component);
    if (type.wantsFixedStep) g_FixedStepList.Remove(&component);
}

void World::DestroyLater(SceneObject& object) {
    g_Doomed.emplace_back(&object);
}

// Takes the whole queue each round; what callbacks doom meanwhile goes into a fresh one and is
// destroyed in the next round.
void World::DestroyDoomed() {
    while (!g_Doomed.empty()) DestroyNow(std::exchange(g_Doomed, {}));
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    // Three passes, so that every callback still finds all of its neighbours in memory.
    for (SceneObject* object : objects) {
        if (object) object->Retire();
    }
    for (SceneObject* object : objects) {
        if (object) object->NotifyDestroyed();
    }
    for (const Ref<SceneObject>& object : objects) {
        // Tested again, as the Ref may have become empty since the earlier passes.
        if (object) object->Free();
    }
}

void World::Broadcast(void (Component::*callback)()) {
    // Collected up front, so a callback may add or remove objects without upsetting the loop.
    for (Component* component : FindAll<Component>()) {
        if (component && component->m_IsCreated) component->Call(callback);
    }
}

void World::Pause() {
    if (std::exchange(g_IsPaused, true)) return;
    Broadcast(&Component::OnApplicationPause);
    RunPhase(FramePhase::End);
}

void World::Resume() {
    if (std::exchange(g_IsPaused, false)) Broadcast(&Component::OnApplicationResume);
}

bool World::IsPaused() {
    return g_IsPaused;
}

void World::Quit() {
    Broadcast(&Component::OnApplicationQuit);
    Scenes::UnloadEverything();
    // Runs after the unloading, so that End steps also see what the objects' last callbacks did.
    RunPhase(FramePhase::End);
    Scheduler::Reset();
}

void World::RequestQuit() {
    g_IsQuitRequested = true;
}

bool World::IsQuitRequested() {
    return g_IsQuitRequested;
}

void World::Reset() {
    Scenes::UnloadEverything();
    Scheduler::Reset();
    Dispatcher::DropPosted();
    g_Doomed.clear();
    // Without this the leftover would shift the fixed steps of the next run.
    g_FixedStepDebt = 0;
    g_IsPaused = g_IsQuitRequested = false;
    Time::s_Now = Time::s_UnscaledNow = Time::s_RealNow = 0;
    Time::s_Delta = Time::s_UnscaledDelta = 0;
    Time::s_Scale = 1;
    RunPhase(FramePhase::Reset);
}

std::vector<SceneObject*>& World::MutableRoots() {
    // Never freed, so that objects which are still alive at exit stay reachable for the leak checker.
    static auto* roots = new std::vector<SceneObject*>();
    return *roots;
}

const std::vector<SceneObject*>& World::Roots() {
    return MutableRoots();
}

Ref<SceneObject> World::FindObject(std::string_view name, Search search) {
    for (SceneObject* root : Roots()) {
        // An inactive root hides its whole subtree from an active search.
        if (search == Search::Active && !root->IsActive()) continue;
        if (root->Name() == name) return root;
        if (const Ref<SceneObject> found = root->FindDescendant(name, search)) return found;
    }
    return nullptr;
}
