#pragma once

#include <string>

/// An artifact. Its values are percentages at level 1, and every further level adds their factor once.
struct ArtifactData {
    std::string nameTextID;
    int maxLevel = 0;
    float damageBaseValue = 0;
    float damageLevelFactor = 0;
    /// A key of Stats.
    std::string uniqueEffectType;
    std::string applyTarget;
    float uniqueBaseValue = 0;
    float uniqueLevelFactor = 0;
};
