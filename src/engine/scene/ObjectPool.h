#pragma once

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

/// Keeps inactive copies of templates as its children, and hands them out in turn. A user gives one back by hiding it.
/// A copy's "created" callbacks run when it is first handed out.
class ObjectPool : public Component {
public:
    /// The copies of one template.
    struct ObjectPoolEntry {
        Asset<Template> prefab;
        int count = 0;
        bool willGrow = true;
        std::vector<Ref<SceneObject>> poolList;
        int poolIndex = -1;
        RECORD(ObjectPoolEntry, FIELDS(prefab, count, willGrow))
    };

    std::vector<ObjectPoolEntry> presetEntryList;

    /// Fills the preset pools, once.
    void Init();
    /// Does nothing when a template of that name is pooled already.
    void AddEntry(const Asset<Template>& prefab, int count, bool willGrow);
    /// Forgets all pools; their copies stay as children.
    void RemoveAllEntry() { m_Entries.clear(); }
    bool ContainsPresetEntryList(const Asset<Template>& prefab) const;

    /// An activated copy; absent when there is no such pool, or all copies are in use and it may not grow.
    Ref<SceneObject> GetObject(std::string_view objectName);
    Ref<SceneObject> GetObject(std::string_view objectName, Vec2 position);
    Ref<SceneObject> GetFirstObject() { return GetObject(GetFirstObjectName()); }
    std::string_view GetFirstObjectName() const;
    /// Empty when there is no such pool.
    const std::vector<Ref<SceneObject>>& GetObjectPoolList(std::string_view objectName) const;
    int GetObjectCount(std::string_view objectName) const;

    /// Hides every copy.
    void InitPool();
    /// Hides every copy and starts handing out from the first again.
    void DeactivateAll();
    bool IsAllDeactive() const;
    /// Hides every child, pooled or not.
    void Reset();

    COMPONENT(ObjectPool, Component, FIELDS(presetEntryList))

protected:
    void OnCreated() override { Init(); }

private:
    ObjectPoolEntry* FindEntry(std::string_view objectName) const;
    bool MoveToFreeCopy(ObjectPoolEntry& entry);

    std::vector<std::unique_ptr<ObjectPoolEntry>> m_Entries;
    bool m_IsInitialized = false;
};
