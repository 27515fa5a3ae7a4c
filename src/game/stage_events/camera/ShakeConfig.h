#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// One way to shake the camera.
struct ShakeInfo {
    /// A shake's name or a building's id.
    std::string key;
    /// Seconds; the largest float never runs out.
    float time = 0;
    /// The largest offset, in world units.
    float intensity = 0;
    /// Seconds between offsets.
    float interval = 0.017f;
    bool isShrink = false;
    float delay = 0;

    RECORD(ShakeInfo, FIELDS(key, time, intensity, interval, isShrink, delay))
};

/// The camera's shakes. Only the buildings that were enabled last may use theirs, or a full city would never be still.
class ShakeConfig : public Component {
public:
    std::vector<ShakeInfo> shakeList;
    std::vector<ShakeInfo> buildingShakeList;
    int unitShakeMax = 2;

    void EnableShakeForBuilding(std::string_view id);
    /// The first entry of that key, or null.
    const ShakeInfo* GetShakeInfo(std::string_view key) const;
    /// Null also when the building is not enabled.
    const ShakeInfo* GetBuildingShakeInfo(std::string_view buildingID) const;

    COMPONENT(ShakeConfig, Component, FIELDS(shakeList, buildingShakeList, unitShakeMax))

private:
    std::deque<std::string> m_EnabledBuildingIDQueue;
};
