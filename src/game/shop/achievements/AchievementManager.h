#pragma once

#include <cstdint>

#include "engine/scene/PrefabSingleton.h"

/// Feeds the lifetime counters from the hub. It holds nothing and saves nothing; an id without a table row is ignored.
class AchievementManager : public PrefabSingleton<AchievementManager> {
public:
    /// Starts counting; once for each scene.
    void Init();

    static void Increase(std::string_view id, int64_t amount);
    /// A counter keeps the highest value that it was ever set to.
    static void Set(std::string_view id, int64_t value);

    COMPONENT(AchievementManager, Component)

private:
    void OnMonsterDie();
};
