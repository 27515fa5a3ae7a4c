#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ArtifactData;

/// An owned artifact: a share of team damage and one effect of its own, both in percent, in every battle.
struct ArtifactSave {
    ArtifactSave() = default;
    explicit ArtifactSave(std::string_view id) : artifactID(id) {}

    std::string artifactID;
    int level = 1;
    /// Spent on its levels, and paid back when it is destroyed.
    int64_t usedTimeShard = 0;

    const ArtifactData& data() const;
    bool isMaxLevel() const;
    float effectValue() const;
    float nextEffectValue() const;
    float uniqueEffectValue() const;
    float nextUniqueEffectValue() const;
    std::string currentEffectText() const;
    std::string currentUniqueEffectText() const;
    /// Its own effect is shown with the icon of its target.
    bool needTargetImage() const;

    /// In time shards.
    int64_t levelUpCost() const;
    /// In premium currency.
    int64_t destroyCost() const;
    /// In time shards; read it while the artifact is still owned.
    int64_t destroyReward() const;

    void AddEffect() const;
    void RemoveEffect() const;
    /// Neither charges nor saves.
    void IncreaseLevel(int64_t cost, bool useEvent);
};
