/*
 * Derives an artifact's effects, texts and prices from its table row and level, and keeps its
 * bonuses in the shared Stats. AddEffect puts in the full bonuses for the current level,
 * IncreaseLevel tops them up by one level's worth, and RemoveEffect takes the full amount out
 * again. The three stay in balance only if the effect was added before the artifact is levelled or
 * removed.
 */
#include "game/state/records/ArtifactSave.h"

#include <algorithm>
#include <array>

#include "game/core/EventManager.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

constexpr int k_TextDecimals = 2;

void AddPercents(const ArtifactData& artifact, float teamPercent, float uniquePercent) {
    Stats::Instance().Add(Stats::Key::ArtifactDamage, PercentToFraction(teamPercent));
    Stats::Instance().Add(artifact.uniqueEffectType, artifact.applyTarget, PercentToFraction(uniquePercent));
}

}  // namespace

const ArtifactData& ArtifactSave::data() const {
    // The row is dereferenced without a null check, so the id has to be in the artifact table.
    return *GameData::Instance().artifacts.at(artifactID);
}

bool ArtifactSave::isMaxLevel() const {
    return level >= data().maxLevel;
}

float ArtifactSave::effectValue() const {
    return ValueAtLevel(data().damageBaseValue, data().damageLevelFactor, level);
}

float ArtifactSave::nextEffectValue() const {
    // One more level is worth exactly one level factor, the same step that IncreaseLevel adds to
    // Stats.
    return effectValue() + data().damageLevelFactor;
}

float ArtifactSave::uniqueEffectValue() const {
    return ValueAtLevel(data().uniqueBaseValue, data().uniqueLevelFactor, level);
}

float ArtifactSave::nextUniqueEffectValue() const {
    return uniqueEffectValue() + data().uniqueLevelFactor;
}

std::string ArtifactSave::currentEffectText() const {
    return FormatGameText(MetaData::k_TextID_Skill_Damage, FormatNumber(effectValue(), k_TextDecimals));
}

std::string ArtifactSave::currentUniqueEffectText() const {
    return FormatGameText("Skill_" + data().uniqueEffectType, FormatNumber(uniqueEffectValue(), k_TextDecimals));
}

bool ArtifactSave::needTargetImage() const {
    constexpr std::array<std::string_view, 4> needTargetEffectTypes = {
        Stats::Key::Damage, Stats::Key::CriticalRate, Stats::Key::SpawnSpeed, Stats::Key::CriticalDamage};
    return Contains(needTargetEffectTypes, data().uniqueEffectType);
}

int64_t ArtifactSave::levelUpCost() const {
    // A level 1 artifact passes 0, so its first upgrade is priced as step zero.
    return GrowingPrice(MetaData::k_ConstantID_ArtifactLevelUpBase, MetaData::k_ConstantID_ArtifactLevelUpFactor,
                        level - 1);
}

int64_t ArtifactSave::destroyCost() const {
    return int64_t{level} * GameData::ConstantInt(MetaData::k_ConstantID_ArtifactDestroyFactor);
}

int64_t ArtifactSave::destroyReward() const {
    // The artifact itself is left out of the count: with 4 owned, the lot price for 3 is paid
    // back, plus the shards spent on levels.
    const int others = std::max(static_cast<int>(Save().GetArtifacts().size()) - 1, 0);
    return SaveData::CalculateArtifactLotsCost(others) + usedTimeShard;
}

void ArtifactSave::AddEffect() const {
    AddPercents(data(), effectValue(), uniqueEffectValue());
}

void ArtifactSave::RemoveEffect() const {
    // The amounts come from the current level, so the level must not be changed between adding and
    // removing except through IncreaseLevel.
    Stats::Instance().Remove(Stats::Key::ArtifactDamage, PercentToFraction(effectValue()));
    Stats::Instance().Remove(data().uniqueEffectType, data().applyTarget, PercentToFraction(uniqueEffectValue()));
}

void ArtifactSave::IncreaseLevel(int64_t cost, bool useEvent) {
    ++level;
    usedTimeShard += cost;
    // The effect of the earlier levels is already in Stats, so adding the full value here would
    // count it twice.
    AddPercents(data(), data().damageLevelFactor, data().uniqueLevelFactor);
    if (useEvent) Events().onArtifactLevelUp.Raise();
}
