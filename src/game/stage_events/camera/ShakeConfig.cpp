/*
 * Finds shakes by key and keeps a queue of the buildings whose shakes are enabled. A building's
 * shake is given out only while its id is in that queue.
 */
#include "game/stage_events/camera/ShakeConfig.h"

DEFINE_COMPONENT(ShakeConfig)

void ShakeConfig::EnableShakeForBuilding(std::string_view id) {
    if (!GetShakeInfo(id)) return;
    m_EnabledBuildingIDQueue.emplace_back(id);
    // With a limit of 2, enabling A, B and C leaves B and C.
    if (std::ssize(m_EnabledBuildingIDQueue) > unitShakeMax) m_EnabledBuildingIDQueue.pop_front();
}

const ShakeInfo* ShakeConfig::GetShakeInfo(std::string_view key) const {
    // The general list comes first and wins if both hold the key.
    for (const auto* list : {&shakeList, &buildingShakeList}) {
        if (const auto found = std::ranges::find(*list, key, &ShakeInfo::key); found != list->end()) return &*found;
    }
    return nullptr;
}

const ShakeInfo* ShakeConfig::GetBuildingShakeInfo(std::string_view buildingID) const {
    const bool isEnabled = std::ranges::find(m_EnabledBuildingIDQueue, buildingID) != m_EnabledBuildingIDQueue.end();
    return isEnabled ? GetShakeInfo(buildingID) : nullptr;
}
