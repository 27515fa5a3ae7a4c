#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Where the camera rests, and how much it shows there.
struct CameraPreset {
    Vec2 position{0};
    /// Picture pixels across a 9:16 screen.
    int width = 0;

    RECORD(CameraPreset, FIELDS(position, width))
};

/// A city's views, by the number of its buildings.
class CameraPresetConfig : public Component {
public:
    std::vector<CameraPreset> presets;

    /// The last one holds for any larger city. Null when there is none.
    const CameraPreset* Find(int buildingCount) const;

    COMPONENT(CameraPresetConfig, Component, FIELDS(presets))
};
