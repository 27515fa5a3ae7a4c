#include "tools/playtest/bot/DungeonDeck.h"

#include <algorithm>

#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/state/records/KaijuCardSave.h"
#include "game/tables/GameData.h"

namespace {

constexpr size_t k_DeckSize = 3;

double GradeFactor(const DungeonData& dungeon, int grade) {
    if (grade <= 0) return 1;
    return grade == 1 ? dungeon.dpsGrade2Multiply : dungeon.dpsGrade3Multiply;
}

}  // namespace

double DungeonDeck::Share(const DungeonData& dungeon, const std::vector<std::string>& targets, double tapsPerSecond) {
    const auto city = Save().GetCity(dungeon.cityID);
    if (!city) return 0;
    double lifted = 0;
    double total = 0;
    for (const auto& [id, building] : city->buildings) {
        if (building->level <= 0) continue;
        const bool isMain = building->buildingIndex == 0;
        const double base = (isMain ? dungeon.dpsMain : dungeon.dpsBase).ToDouble() * (isMain ? 1 + tapsPerSecond : 1);
        const double damage = base * GradeFactor(dungeon, building->grade);
        const std::string& target = GameData::Instance().buildings.at(id)->buffTarget;
        const bool isLifted = std::ranges::any_of(targets, [&](const std::string& one) {
            return one == MetaData::k_BuildingBuffTarget_All || one == target;
        });
        total += damage;
        if (isLifted) lifted += damage;
    }
    return total > 0 ? lifted / total : 0;
}

double DungeonDeck::WorthPerMana(const DungeonData& dungeon, const KaijuCardSave& card, double tapsPerSecond) {
    const KaijuCardData& data = card.data();
    if (data.cost <= 0 || data.cost > dungeon.maxMana) return 0;
    const Stats& stats = Stats::Instance();
    // A card with an active skill plays the skill instead of its buffs.
    const bool hasSkill =
        card.evolutionData() ? !card.evolutionData()->activeSkillID.empty() : !data.activeSkillID.empty();
    if (hasSkill) {
        const double seconds =
            KaijuCardSave::GetActiveSkillRate(card.cardID, card.level) * stats.Get(Stats::Key::ActiveSkillDamage);
        return seconds / data.cost;
    }
    // A critical hit deals the critical factor instead of one, so a point of its rate is worth that factor less one
    // point of damage, and a point of critical damage is worth one at the rate of critical hits.
    const double criticalRate = GameData::Constant(MetaData::k_ConstantID_BaseCriticalRate);
    const double criticalFactor = GameData::Constant(MetaData::k_ConstantID_BaseCriticalDamageRate);
    // As the battle has it, a bonus that a card lacks at level 1 stays away at every level.
    const auto atLevel = [&](float base, float factor) {
        return base > 0 ? ValueAtLevel(base, factor, card.level) : 0;
    };
    const double percent = atLevel(data.damage, data.damageFactor) + atLevel(data.spawnSpeed, data.spawnSpeedFactor) +
                           atLevel(data.criticalRate, data.criticalRateFactor) * (criticalFactor - 1) +
                           atLevel(data.criticalDamage, data.criticalDamageFactor) * criticalRate;
    std::vector<std::string> targets{data.applyTarget, data.applyTarget2};
    std::erase(targets, "");
    const double seconds = data.durationSec * stats.Get(Stats::Key::CardDuration);
    return percent / 100 * seconds * Share(dungeon, targets, tapsPerSecond) / data.cost;
}

std::vector<std::string> DungeonDeck::Best(const std::string& dungeonID, double tapsPerSecond) {
    const DungeonData& dungeon = *GameData::Instance().dungeons.at(dungeonID);
    std::vector<std::pair<double, std::string>> ranked;
    for (const auto& [id, card] : Save().GetKaijuCards()) {
        const double worth = card->own() ? WorthPerMana(dungeon, *card, tapsPerSecond) : 0;
        if (worth > 0) ranked.emplace_back(worth, id);
    }
    std::ranges::sort(ranked, std::greater<>());
    std::vector<std::string> best;
    for (const auto& [worth, id] : ranked) {
        if (best.size() < k_DeckSize) best.push_back(id);
    }
    return best;
}
