#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct CitySave;
struct KaijuCardData;
struct KaijuCardEvolutionData;
struct KaijuCardGradeData;

/// A card that the player has drawn. Copies and powder raise its level; levels move it through its evolution steps.
struct KaijuCardSave {
    KaijuCardSave() = default;
    explicit KaijuCardSave(std::string_view id) : cardID(id) {}

    std::string cardID;
    /// Copies collected at the current level.
    int exp = 1;
    int level = 1;
    /// The city whose deck holds the card, or empty.
    std::string cityID;
    /// Seconds until it can be played again. Not stored.
    float coolTime = 0;

    const KaijuCardData& data() const;
    const KaijuCardGradeData& grade() const;
    int maxLevel() const;
    bool isMaxLevel() const { return level >= maxLevel(); }
    int maxExp() const;
    int remainExp() const { return maxExp() - exp; }
    /// A ground card keeps its record but is not owned.
    bool own() const { return exp != 0 || level != 1; }
    std::shared_ptr<CitySave> city() const;

    /// Null for a card that does not evolve.
    const KaijuCardEvolutionData* evolutionData() const;
    bool isNextLevelEvolution() const;

    std::string nameText() const;
    std::string skillText() const { return BuildSkillText(cardID, level); }
    std::string nextSkillText() const;
    /// Empty at level 1.
    std::string prevSkillText() const;
    static std::string BuildSkillText(std::string_view cardID, int level);
    /// The active skill's share of the city's DPS at that level, before the stat multiplier.
    static float GetActiveSkillRate(std::string_view cardID, int level);
    /// The card's current face. Any other sprite id passes through.
    static std::string GetCardSpriteID(std::string_view id);

    /// One more copy. At the top level it turns into powder.
    void IncreaseExp();
    void LevelUp();
    int64_t enchantCost() const;
    bool canEnchant() const;
    /// Buys the rest of the current level with powder. False when it cannot.
    bool Enchant();
    /// The powder that grinding is worth; read it before SaveData::GrindKaijuCard.
    int64_t grindReward() const;
    void Grind();

    void SetCity(std::string_view targetCityID, int index);
    void UnsetCity() { cityID.clear(); }

    /// The orders of card lists, as "comes before" predicates. A null card comes first.
    struct GradeComparer {
        bool operator()(const std::shared_ptr<KaijuCardSave>& a, const std::shared_ptr<KaijuCardSave>& b) const;
    };
    struct LevelComparer {
        bool operator()(const std::shared_ptr<KaijuCardSave>& a, const std::shared_ptr<KaijuCardSave>& b) const;
    };
    struct CostComparer {
        bool operator()(const std::shared_ptr<KaijuCardSave>& a, const std::shared_ptr<KaijuCardSave>& b) const;
    };
    struct TargetComparer {
        bool operator()(const std::shared_ptr<KaijuCardSave>& a, const std::shared_ptr<KaijuCardSave>& b) const;
    };
    struct EnchantComparer {
        bool operator()(const std::shared_ptr<KaijuCardSave>& a, const std::shared_ptr<KaijuCardSave>& b) const;
    };
};

/// Orders card ids so that those with a record come first.
struct OwnCardComparer {
    bool operator()(std::string_view a, std::string_view b) const;
};
