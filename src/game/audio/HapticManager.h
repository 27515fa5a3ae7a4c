#pragma once

#include "engine/scene/PrefabSingleton.h"
#include "game/audio/HapticConfig.h"

/// Vibrates at a few moments of play, when the player's option allows it.
class HapticManager : public PrefabSingleton<HapticManager> {
public:
    static constexpr PrefabAttribute k_Prefab{"Singletons/HapticManager"};

    HapticConfig config;

    static void Haptic(HapticTypes hapticType);
    /// The configured pattern of a moment: `HapticManager::Haptic(&HapticConfig::weakPoint)`.
    static void Haptic(HapticTypes HapticConfig::* moment) { Haptic(Instance().config.*moment); }

    COMPONENT(HapticManager, Component, FIELDS(config))

protected:
    void OnCreated() override;
};
