/*
 * Keeps the list of enabled drawables and finds the group around each one. A drawable remembers
 * its index in the list, so disabling needs no search. The group found is kept until the group
 * count changes, the parent changes or the drawable is enabled again.
 */
#include "engine/render/Drawable.h"

#include "engine/render/DrawGroup.h"

DEFINE_COMPONENT(Drawable)
DEFINE_COMPONENT(DrawGroup)

std::vector<Drawable*>& Drawable::Running() {
    static std::vector<Drawable*> running;
    return running;
}

Space Drawable::space() const {
    const DrawGroup* enclosing = EnclosingGroup();
    return enclosing ? enclosing->space() : Space::World;
}

DrawGroup* Drawable::group() const {
    return sortAlone ? nullptr : EnclosingGroup();
}

DrawGroup* Drawable::EnclosingGroup() const {
    // The exchange stores the new count at once, so the walk below must always set the cache. An
    // empty optional equals no count, which is how reset() forces a walk.
    if (std::exchange(m_GroupsWhenFound, DrawGroup::s_GroupsMade) == DrawGroup::s_GroupsMade) return m_EnclosingGroup;

    const TypeInfo& groupType = DrawGroup::StaticType();
    Component* found = nullptr;
    // A group starts at its parent, or it would find itself.
    for (const SceneObject* object = Type().IsA(groupType) ? Object().Parent() : &Object(); object && !found;
         object = object->Parent()) {
        found = object->Get(groupType);
    }
    m_EnclosingGroup = static_cast<DrawGroup*>(found);
    return m_EnclosingGroup;
}

void Drawable::OnEnabled() {
    if (m_RunningIndex) return;
    m_GroupsWhenFound.reset();
    m_RunningIndex = Running().size();
    Running().push_back(this);
}

void Drawable::OnDisabled() {
    if (!m_RunningIndex) return;
    std::vector<Drawable*>& running = Running();
    // The last entry takes the freed place: removing index 0 of three moves index 2 to 0. When
    // this is itself the last, both assignments change nothing, so the own index may be cleared
    // only at the end.
    running.back()->m_RunningIndex = m_RunningIndex;
    running[*m_RunningIndex] = running.back();
    running.pop_back();
    m_RunningIndex.reset();
}

void Drawable::OnParentChanged() {
    m_GroupsWhenFound.reset();
}
