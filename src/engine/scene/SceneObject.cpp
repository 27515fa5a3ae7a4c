/*
 * Keeps a tree of named nodes whose links, activity and world places stay in step while component
 * callbacks run in the middle of changes. Linking edits the list that Siblings() returns and
 * raises a shared counter. Changes that can affect activity go through RefreshActivity, which
 * recomputes the flags down the tree before the affected components react. World transforms are
 * lazy: a change marks the subtree stale, and the next read recomputes from the parent down.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace {
std::uint64_t g_TreeVersion = 0;

/// The components whose activity is changing. Nested changes stack on top, so that pooling never allocates.
std::vector<Component*> g_Changing;
}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent, bool isHeld)
    : m_Parent(parent), m_IsHeld(isHeld), m_Name(std::move(name)) {
    // Only a root records its scene; a child that later becomes a root takes the name from its
    // former root in SetParent.
    if (!parent) m_SceneName = Scenes::MainName();
    Siblings().push_back(this);
    ++g_TreeVersion;
}

// Does not unlink this object from its siblings, so the loop over m_Children stays valid while the
// children are deleted; Free does the unlinking for the top object.
SceneObject::~SceneObject() {
    for (SceneObject* child : m_Children) delete child;
    for (const auto& component : m_Components) component->Type().CountInstance(-1);
    ++g_TreeVersion;
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name), parent, true);
    Release({&object, 1});
    return object;
}

std::uint64_t SceneObject::TreeVersion() {
    return g_TreeVersion;
}

void SceneObject::Release(std::span<SceneObject* const> objects) {
    // Every hold is lifted before the refresh, so objects released together become active in one
    // pass.
    for (SceneObject* object : objects) object->m_IsHeld = false;
    RefreshActivity(objects);
    for (const SceneObject* object : objects) {
        if (object->m_Parent) object->m_Parent->NotifyChildrenChanged();
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_IsActive, active) == active) return;
    SceneObject* self = this;
    RefreshActivity({&self, 1});
    if (m_Parent) m_Parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActivity(std::span<SceneObject* const> objects) {
    // All flags change before any callback runs, and each step looks at the flags afresh, so a callback may
    // show or hide anything, its own object included.
    const size_t first = g_Changing.size();
    for (SceneObject* object : objects) object->MarkActivity(g_Changing);
    const size_t last = g_Changing.size();
    // Indexes, because a callback may start a nested refresh that grows the vector. With 3 entries
    // here, a nested call uses slots from 3 on and cuts the size back to 3.
    for (size_t index = first; index < last; ++index) g_Changing[index]->CreateIfDue();
    for (size_t index = first; index < last; ++index) g_Changing[index]->RefreshRunning();
    g_Changing.resize(first);
}

void SceneObject::MarkActivity(std::vector<Component*>& changed) {
    const bool active = m_IsActive && !m_IsHeld && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
    // An object whose result is unchanged cannot change its children's, so the walk stops here.
    // Showing a child of a hidden parent therefore reaches no component.
    if (std::exchange(m_IsActiveInHierarchy, active) == active) return;
    for (const auto& component : m_Components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : m_Children) child->MarkActivity(changed);
}

void SceneObject::Destroy() {
    if (!std::exchange(m_IsDoomed, true)) World::DestroyLater(*this);
}

void SceneObject::Retire() {
    // Being held forces inactivity whatever m_IsActive says, and being doomed turns a later
    // Destroy into a no-op.
    m_IsDoomed = m_IsHeld = true;
    SceneObject* self = this;
    RefreshActivity({&self, 1});
}

void SceneObject::NotifyDestroyed() {
    for (Component* component : GetAllInChildren<Component>(Search::All)) component->NotifyDestroyed();
}

void SceneObject::Free() {
    // The parent is read before the delete, and told afterwards, when its list no longer holds
    // this object.
    SceneObject* parent = m_Parent;
    std::erase(Siblings(), this);
    delete this;
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::KeepAcrossScenes() {
    Root().m_IsKept = true;
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : World::MutableRoots();
}

SceneObject& SceneObject::Root() {
    return m_Parent ? m_Parent->Root() : *this;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_Parent) return;
    if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    if (keep == Keep::WorldPlace) {
        const Pose pose = m_Pose;
        // The pose is lifted off so that it is not baked into the new local place. It goes back by
        // plain assignment, since the whole subtree is marked stale below.
        SetAnimatedPose({});
        const Affine local = parent ? parent->WorldTransform().Inverse() * WorldTransform() : WorldTransform();
        // A mirrored result is expressed as a negative x scale. Axes (2, 0) and (0, -3) have
        // determinant -6, giving scale (-2, 3) and a rotation of 180 degrees.
        const float flip = local.Determinant() < 0 ? -1.0f : 1.0f;
        m_Position = local.origin;
        m_Scale = {flip * glm::length(local.xAxis), glm::length(local.yAxis)};
        m_Rotation = AngleOf(local.xAxis * flip);
        m_Pose = pose;
    }
    if (!parent) m_SceneName = Root().m_SceneName;
    // Siblings() follows m_Parent, so the erase must come before the parent changes and the push
    // after it.
    std::erase(Siblings(), this);
    SceneObject* formerParent = std::exchange(m_Parent, parent);
    Siblings().push_back(this);
    ++g_TreeVersion;
    InvalidateWorldTransform();

    NotifyParentChanged();
    SceneObject* self = this;
    RefreshActivity({&self, 1});
    if (formerParent) formerParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without this object: moving A to 2 in A, B, C, D gives B, C, A, D.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++g_TreeVersion;
    if (m_Parent) m_Parent->NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t index = 0; index < m_Components.size(); ++index) {
        if (m_Components[index]->m_IsCreated) m_Components[index]->Call(&Component::OnChildrenChanged);
    }
}

void SceneObject::NotifyParentChanged() {
    for (Component* component : GetAllInChildren<Component>(Search::All)) {
        if (component->m_IsCreated) component->Call(&Component::OnParentChanged);
    }
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view path, Search search) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : m_Children) {
        if (search == Search::Active && !child->m_IsActive) continue;
        if (child->m_Name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return child;
            if (const auto found = child->FindDescendant(path.substr(slash + 1), search)) return found;
        }
        // Also reached when the child matched the first name but held no match for the rest, so
        // the whole path is tried again below it.
        if (const auto found = child->FindDescendant(path, search)) return found;
    }
    return nullptr;
}

Component& SceneObject::Add(const TypeInfo& type) {
    if (!type.create) throw std::logic_error(std::string(type.name) + " is abstract");
    for (const auto needed : type.needs) {
        if (!Get(needed())) Add(needed());
    }
    // The reference survives growth of the list, which moves the owning pointers and not the
    // components.
    Component& component = *m_Components.emplace_back(type.create());
    component.m_Object = this;
    type.CountInstance(1);
    component.CreateIfDue();
    component.RefreshRunning();
    return component;
}

Component* SceneObject::Get(const TypeInfo& type) const {
    for (const auto& component : m_Components) {
        if (component->Type().IsA(type)) return component.get();
    }
    return nullptr;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(m_Parent ? m_Parent->WorldTransform().Inverse().Point(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    // Converting a direction instead of subtracting angles also copes with a mirrored parent.
    // Under an unscaled parent turned by 90, a world angle of 120 becomes 30.
    SetLocalRotation(m_Parent ? AngleOf(m_Parent->WorldTransform().Inverse().Direction(DirectionOf(degrees)))
                              : degrees);
}

void SceneObject::InvalidateWorldTransform() {
    m_IsWorldStale = true;
    for (SceneObject* child : m_Children) {
        // A stale child can be skipped: updating any object first updates its parent, so nothing
        // below a stale object is fresh.
        if (!child->m_IsWorldStale) child->InvalidateWorldTransform();
    }
}

void SceneObject::UpdateWorldTransform() const {
    Vec2 scale = m_Scale * m_Pose.scale;
    // Tilt is drawn as foreshortening: 60 degrees about the y axis halves the width, and beyond 90
    // the cosine turns negative and mirrors it.
    if (m_Tilt != Vec2(0)) scale *= Vec2(std::cos(glm::radians(m_Tilt.y)), std::cos(glm::radians(m_Tilt.x)));
    const float rotation = m_Rotation + m_Pose.rotation;
    const Vec2 turn = rotation == 0 ? Vec2(1, 0) : DirectionOf(rotation);
    const Affine local{turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, m_Position + m_Pose.offset};
    m_World = m_Parent ? m_Parent->WorldTransform() * local : local;
    // Relies on the line above having refreshed the parent, whose depth is cached together with
    // its transform.
    m_WorldDepth = m_Depth + (m_Parent ? m_Parent->m_WorldDepth : 0);
    m_IsWorldStale = false;
}
