#pragma once

#include "engine/scene/PrefabSingleton.h"

class BgmController;
class SoundConfig;

/// Plays sounds by key. The battle scene has one with its music; any other scene gets one without, on first use.
class CommonSoundManager : public PrefabSingleton<CommonSoundManager> {
public:
    static constexpr PrefabAttribute k_Prefab;

    Ref<SoundConfig> soundConfig;
    Ref<BgmController> bgmController;

    static void PlaySound(std::string_view soundConfigKey);

    COMPONENT(CommonSoundManager, Component, FIELDS(soundConfig), OPTIONAL(bgmController))
};
