/*
 * Carries a card through its life: copies or powder fill the current level, LevelUp moves it on,
 * and grinding takes it back to the start. Table rows are looked up by cardID and level on each
 * call, so a change of level shows at once in the name, sprite, skill text and costs. Both ways of
 * gaining a level end in LevelUp, which also records the evolution step in the collection.
 */
#include "game/state/records/KaijuCardSave.h"

#include <fmt/format.h>

#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

// The last step in the list that has started wins, so the list must ascend by startLevel. With
// steps at 10 and 20, level 15 gives the first and level 5 gives null.
const KaijuCardEvolutionData* StepAtLevel(const KaijuCardData& card, int level) {
    const KaijuCardEvolutionData* current = nullptr;
    for (const auto& step : card.evolutionList) {
        if (step->startLevel <= level) current = step.get();
    }
    return current;
}

const KaijuCardLevelData& LevelRow(int level) {
    return *GameData::Instance().cardLevelExp.at(level);
}

}  // namespace

const KaijuCardData& KaijuCardSave::data() const {
    return *GameData::Instance().kaijuCards.at(cardID);
}

const KaijuCardGradeData& KaijuCardSave::grade() const {
    return *data().grade();
}

int KaijuCardSave::maxLevel() const {
    return grade().maxLevel;
}

int KaijuCardSave::maxExp() const {
    return LevelRow(level).exp;
}

std::shared_ptr<CitySave> KaijuCardSave::city() const {
    return Save().GetCity(cityID);
}

const KaijuCardEvolutionData* KaijuCardSave::evolutionData() const {
    return StepAtLevel(data(), level);
}

bool KaijuCardSave::isNextLevelEvolution() const {
    // Compares row addresses: with a step at 10, levels 9 and 10 give different pointers, levels
    // 10 and 11 the same one.
    return StepAtLevel(data(), level + 1) != evolutionData();
}

std::string KaijuCardSave::nameText() const {
    const KaijuCardEvolutionData* step = evolutionData();
    return ToGameText(step ? step->nameTextID : data().nameTextID);
}

std::string KaijuCardSave::nextSkillText() const {
    return isMaxLevel() ? ToGameText(MetaData::k_TextID_Max) : BuildSkillText(cardID, level + 1);
}

std::string KaijuCardSave::prevSkillText() const {
    return level <= 1 ? std::string() : BuildSkillText(cardID, level - 1);
}

std::string KaijuCardSave::BuildSkillText(std::string_view cardID, int level) {
    const KaijuCardData& card = *GameData::Instance().kaijuCards.at(cardID);
    const Stats& stats = Stats::Instance();
    const std::string duration = FormatGameText(
        MetaData::k_TextID_Skill_BuffDuration, FormatNumber(card.durationSec * stats.Get(Stats::Key::CardDuration), 1));

    std::vector<std::string> lines;
    const auto addBuff = [&](std::string_view textID, float baseValue, float levelFactor) {
        // A base of zero or less means that the card lacks this buff, so it gets no line.
        if (baseValue <= 0) return;
        lines.push_back(FormatGameText(textID, ValueAtLevel(baseValue, levelFactor, level)) + ' ' + duration);
    };
    addBuff(MetaData::k_TextID_Skill_Damage, card.damage, card.damageFactor);
    addBuff(MetaData::k_TextID_Skill_CriticalRate, card.criticalRate, card.criticalRateFactor);
    addBuff(MetaData::k_TextID_Skill_CriticalDamage, card.criticalDamage, card.criticalDamageFactor);
    addBuff(MetaData::k_TextID_Skill_SpawnSpeed, card.spawnSpeed, card.spawnSpeedFactor);

    const double rate = GetActiveSkillRate(cardID, level) * stats.Get(Stats::Key::ActiveSkillDamage);
    if (!card.activeSkillID.empty() && rate > 0) {
        lines.push_back(FormatGameText(MetaData::k_TextID_Skill_ActiveSkill, FormatNumber(rate, 1)));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

float KaijuCardSave::GetActiveSkillRate(std::string_view cardID, int level) {
    const KaijuCardData& card = *GameData::Instance().kaijuCards.at(cardID);
    const KaijuCardEvolutionData* step = StepAtLevel(card, level);
    // A step's rates replace the card's own, but the level is still the card's full level, not
    // counted from the step's start.
    return step ? ValueAtLevel(step->dpsDamageRate, step->dpsDamageRateFactor, level)
                : ValueAtLevel(card.dpsDamageRate, card.dpsDamageRateFactor, level);
}

std::string KaijuCardSave::GetCardSpriteID(std::string_view id) {
    const auto card = Save().GetKaijuCard(id);
    const KaijuCardEvolutionData* step = card ? card->evolutionData() : nullptr;
    return step ? step->evolutionID : std::string(id);
}

void KaijuCardSave::IncreaseExp() {
    if (isMaxLevel()) {
        // The level cannot rise any further, so exp stays as it is.
        Save().IncreasePowder(data().grindPowder);
    } else if (++exp >= maxExp()) {
        LevelUp();
    }
}

void KaijuCardSave::LevelUp() {
    if (isMaxLevel()) return;
    exp = 0;
    ++level;
    // Read after the level has changed, so it is the step just reached. Later levels within the
    // same step pass the same id again.
    if (const KaijuCardEvolutionData* step = evolutionData()) Save().AddKaijuCollection(step->codexMonsterID);
}

int64_t KaijuCardSave::enchantCost() const {
    // Widened before multiplying, so that a large product does not overflow int. With 20 powder
    // per copy and 3 of 10 copies collected, the cost is 20 * 7 = 140.
    return int64_t{data().enchantPowder} * remainExp();
}

bool KaijuCardSave::canEnchant() const {
    return !isMaxLevel() && Save().powder() >= enchantCost();
}

bool KaijuCardSave::Enchant() {
    if (!canEnchant()) return false;
    // Charge before LevelUp, which clears exp and so changes what enchantCost returns.
    Save().DecreasePowder(enchantCost());
    LevelUp();
    return true;
}

int64_t KaijuCardSave::grindReward() const {
    return int64_t{data().grindPowder} * (LevelRow(level).accumExp + exp);
}

void KaijuCardSave::Grind() {
    // Exp 0 together with level 1 is what own() reads as not owned. The next copy makes exp 1, and
    // the card is owned again.
    exp = 0;
    level = 1;
    UnsetCity();
}

void KaijuCardSave::SetCity(std::string_view targetCityID, int index) {
    const auto target = Save().GetCities().at(targetCityID);
    // Leave the old deck before entering the new one. When both are the same city, removing
    // afterwards could take out the slot just filled.
    if (const auto previous = city()) previous->RemoveCard(cardID);
    target->SetCard(index, cardID);
    cityID = target->cityID;
}
