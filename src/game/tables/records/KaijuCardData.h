#pragma once

#include <string>
#include <vector>

#include "game/tables/Table.h"

/// A rarity of cards.
struct KaijuCardGradeData {
    std::string gradeNameTextID;
    int maxLevel = 0;
    int star = 0;
    std::vector<std::string> kaijuCardList;
};

/// What an evolving card turns into from some level on.
struct KaijuCardEvolutionData {
    std::string cardID;
    int startLevel = 0;
    std::string codexMonsterID;
    /// The sprite of the evolved card.
    std::string evolutionID;
    std::string nameTextID;
    std::string activeSkillID;
    float dpsDamageRate = 0;
    float dpsDamageRateFactor = 0;
    /// Counts from 1 among the card's steps.
    int step = 0;
};

/// A card. Each value holds at level 1, and every further level adds its factor once.
struct KaijuCardData {
    std::string cardID;
    std::string nameTextID;
    std::string gradeID;
    bool todayCard = false;
    bool dropFromMonster = false;
    /// The id of the monster on the card.
    std::string monsterType;
    /// In mana.
    int cost = 0;
    std::string activeSkillID;
    float dpsDamageRate = 0;
    float dpsDamageRateFactor = 0;
    std::string applyTarget;
    std::string applyTarget2;
    float damage = 0;
    float damageFactor = 0;
    float criticalRate = 0;
    float criticalRateFactor = 0;
    float criticalDamage = 0;
    float criticalDamageFactor = 0;
    float spawnSpeed = 0;
    float spawnSpeedFactor = 0;
    float durationSec = 0;
    int enchantPowder = 0;
    int grindPowder = 0;
    RowList<KaijuCardEvolutionData> evolutionList;

    RowPtr<KaijuCardGradeData> grade() const;
    bool isEvolutionCard() const { return !evolutionList.empty(); }
};

/// The duplicates that a card needs to leave a level.
struct KaijuCardLevelData {
    int level = 0;
    int exp = 0;
    /// The duplicates it took to get here.
    int accumExp = 0;
};

/// Where the animation of a card's active skill is found.
struct ActiveSkillData {
    std::string assetBundleName;
};
