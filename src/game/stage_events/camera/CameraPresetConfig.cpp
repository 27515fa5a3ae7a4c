/*
 * Uses the building count as an index: of three presets, counts 0 to 2 get their own and 7 gets
 * the third.
 */
#include "game/stage_events/camera/CameraPresetConfig.h"

DEFINE_COMPONENT(CameraPresetConfig)

const CameraPreset* CameraPresetConfig::Find(int buildingCount) const {
    if (presets.empty()) return nullptr;
    return &presets[std::min(static_cast<size_t>(buildingCount), presets.size() - 1)];
}
