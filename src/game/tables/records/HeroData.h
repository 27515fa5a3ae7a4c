#pragma once

#include <string>
#include <vector>

/// Something that a hero does besides attacking.
struct HeroEffectData {
    std::string effectType;
    float baseValue = 0;
    float levelFactor = 0;
    /// The effect's period in seconds.
    float duration = 0;
};

/// A hero, whose damage is a percentage of the city's.
struct HeroData {
    std::string nameTextID;
    std::string descriptionTextID;
    /// Heroes that the shop does not sell come from the draw.
    bool shopBuy = false;
    int maxLevel = 0;
    std::string dpsType;
    float dpsBaseValue = 0;
    float dpsLevelFactor = 0;
    /// Seconds between two attacks.
    float dpsDuration = 0;
    std::vector<HeroEffectData> effectList;
};
