/*
 * Hands out hidden copies of templates, found by template name, and makes more when a pool may
 * grow. GetObject fills the presets, picks a copy through MoveToFreeCopy, which leaves its place
 * in poolIndex, and shows it. What IsActive says is the only record of whether a copy is in use,
 * so hiding it is enough to return it.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/scene/ObjectUtils.h"

DEFINE_COMPONENT(ObjectPool)

namespace {
bool IsFree(const Ref<SceneObject>& copy) {
    return copy && !copy->IsActive();
}

bool IsInUse(const Ref<SceneObject>& copy) {
    return copy && copy->IsActive();
}
}  // namespace

void ObjectPool::Init() {
    // The flag goes up before the loop because AddEntry calls Init again; that inner call must
    // return at once.
    if (std::exchange(m_IsInitialized, true)) return;
    for (const ObjectPoolEntry& preset : presetEntryList) AddEntry(preset.prefab, preset.count, preset.willGrow);
}

void ObjectPool::AddEntry(const Asset<Template>& prefab, int count, bool willGrow) {
    // Presets go in first, so a preset of the same name keeps its own count and growth setting.
    Init();
    if (!prefab) throw std::logic_error("an absent template cannot be pooled");
    if (FindEntry(prefab->name)) return;
    ObjectPoolEntry& entry = *m_Entries.emplace_back(std::make_unique<ObjectPoolEntry>(prefab, count, willGrow));
    for (int made = 0; made < count; ++made) entry.poolList.push_back(InstantiateInactive(prefab, &Object()));
}

bool ObjectPool::ContainsPresetEntryList(const Asset<Template>& prefab) const {
    return std::ranges::count(presetEntryList, prefab, &ObjectPoolEntry::prefab) > 0;
}

ObjectPool::ObjectPoolEntry* ObjectPool::FindEntry(std::string_view objectName) const {
    for (const auto& entry : m_Entries) {
        if (entry->prefab->name == objectName) return entry.get();
    }
    return nullptr;
}

bool ObjectPool::MoveToFreeCopy(ObjectPoolEntry& entry) {
    auto& copies = entry.poolList;
    // With three copies the index runs 0, 1, 2, 0; from the starting -1 the first step gives 0.
    if (++entry.poolIndex >= std::ssize(copies)) entry.poolIndex = 0;
    if (!copies.empty() && IsFree(copies[entry.poolIndex])) return true;

    // The next in turn is busy, destroyed or missing, so take the first free one; destroyed copies
    // are never free and stay in the list.
    const auto firstFree = std::ranges::find_if(copies, IsFree) - copies.begin();
    if (firstFree == std::ssize(copies)) {
        if (!entry.willGrow) return false;
        copies.push_back(InstantiateInactive(entry.prefab, &Object()));
        ++entry.count;
    }
    // After growth firstFree is the old size, which is the index of the new copy.
    entry.poolIndex = static_cast<int>(firstFree);
    return true;
}

Ref<SceneObject> ObjectPool::GetObject(std::string_view objectName) {
    Init();
    ObjectPoolEntry* entry = FindEntry(objectName);
    if (!entry || !MoveToFreeCopy(*entry)) return nullptr;
    const Ref<SceneObject> copy = entry->poolList[entry->poolIndex];
    copy->SetActive(true);
    return copy;
}

Ref<SceneObject> ObjectPool::GetObject(std::string_view objectName, Vec2 position) {
    const Ref<SceneObject> copy = GetObject(objectName);
    // Moved only after it was shown, so callbacks run by the activation still see the old
    // position.
    if (copy) copy->SetPosition(position);
    return copy;
}

std::string_view ObjectPool::GetFirstObjectName() const {
    return m_Entries.empty() ? std::string_view() : m_Entries.front()->prefab->name;
}

const std::vector<Ref<SceneObject>>& ObjectPool::GetObjectPoolList(std::string_view objectName) const {
    static const std::vector<Ref<SceneObject>> none;
    const ObjectPoolEntry* entry = FindEntry(objectName);
    return entry ? entry->poolList : none;
}

int ObjectPool::GetObjectCount(std::string_view objectName) const {
    return static_cast<int>(GetObjectPoolList(objectName).size());
}

void ObjectPool::InitPool() {
    // Collected first: hiding a copy runs its callbacks, which may change the pools.
    std::vector<Ref<SceneObject>> inUse;
    for (const auto& entry : m_Entries) std::ranges::copy_if(entry->poolList, std::back_inserter(inUse), IsInUse);
    for (const Ref<SceneObject>& copy : inUse) copy->SetActive(false);
}

void ObjectPool::DeactivateAll() {
    InitPool();
    for (const auto& entry : m_Entries) entry->poolIndex = -1;
}

bool ObjectPool::IsAllDeactive() const {
    // Destroyed copies count as not in use, and having no pools gives true.
    return std::ranges::none_of(m_Entries,
                                [](const auto& entry) { return std::ranges::any_of(entry->poolList, IsInUse); });
}

void ObjectPool::Reset() {
    ObjectUtils::DeactiveChildrens(Object());
}
