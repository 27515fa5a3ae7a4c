#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/core/NumberSet.h"

class Stats;
struct HeroData;

/// An owned hero and the city it serves.
class HeroSave {
public:
    HeroSave() = default;
    explicit HeroSave(std::string_view id) : heroID(id) {}

    std::string heroID;
    int level = 1;
    /// Empty when it serves no city.
    std::string cityID;

    const HeroData& data() const;
    bool isMaxLevel() const;
    /// In moonstone.
    int64_t levelUpCost() const;
    NumberSet dps() const;

    /// Neither charges nor saves.
    void IncreaseLevel();
    /// The effects that last while the hero stands in the scene. The battle calls these as the figure comes and goes.
    void AddEffect();
    void RemoveEffect();

private:
    /// The table that holds the lasting effects. It dies with its scene, and then reads as absent.
    Ref<Stats> m_AppliedTo;
};
