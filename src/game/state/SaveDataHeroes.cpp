/*
 * Tracks which heroes the player owns, which city each one serves, and what they add in damage and
 * effects. Owning a hero means having a record in m_Heros; the numbers come from the hero table
 * and are scaled by level. The link to a city is stored on the hero, so finding a city's hero is a
 * search, and ChangeHeroCity keeps it to one hero per city. The DPS figures and the texts shown
 * for them start from GetHeroDpsLevelPercent.
 */
#include <algorithm>
#include <cmath>

#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

constexpr std::string_view k_ChangeTypeUnequip = "2";
constexpr std::string_view k_ChangeTypeUpdate = "3";

// An empty city is not logged, so ChangeHeroCity can report both sides of a move without checking
// whether the hero had a city before.
void SendVqlogChangeEquipHero(std::string_view type, std::string_view cityID, std::string_view preHeroId,
                              std::string_view heroId) {
    if (!cityID.empty()) RulesHost::Instance().LogHeroChange({type, "stage", cityID, preHeroId, heroId});
}

std::string EffectLine(const HeroEffectData& effect, int level) {
    const std::string& type = effect.effectType;
    const std::string text = ToGameText(MetaData::k_TextID_HeroEffectPrefix + type);
    const float value = ValueAtLevel(effect.baseValue, effect.levelFactor, level);
    // The arguments depend on the kind of text: none for the mana maximum, the value alone for
    // mana speed, and the duration followed by the value for the rest.
    if (type == MetaData::k_HeroEffectType_ManaMax) return text;
    if (type == MetaData::k_HeroEffectType_ManaSpeed) return Format(text, FormatNumber(value));

    // Moonstone amounts lose their fraction before formatting, so 2.8 reads as 2 and not as 3.
    const float shown = type == MetaData::k_HeroEffectType_Moonstone ? std::floor(value) : value;
    const int decimals = type == MetaData::k_HeroEffectType_ProductionFast ? 1 : 0;
    return Format(text, effect.duration, FormatNumber(shown, decimals));
}

}  // namespace

bool SaveData::ContainsHero(std::string_view heroID) const {
    return m_Heros.contains(heroID);
}

std::shared_ptr<HeroSave> SaveData::GetHero(std::string_view heroID) const {
    return m_Heros.GetOrDefault(heroID);
}

void SaveData::AddHero(std::string_view heroID, std::string_view getType) {
    // Owned heroes and IDs missing from the table are ignored, so a repeated grant neither
    // replaces the record nor logs again.
    if (ContainsHero(heroID) || !GameData::Instance().heros.contains(heroID)) return;
    m_Heros.Add(heroID, std::make_shared<HeroSave>(heroID));
    AddHeroNewMark(heroID);
    RulesHost::Instance().LogPetGet(heroID, getType);
}

void SaveData::RemoveHero(std::string_view heroID) {
    m_Heros.erase(heroID);
}

// If A serves city 1 and moves to city 2, where B serves, B loses its city, the log gets an update
// for city 2 (B to A) and an unequip for city 1, and A ends in city 2. An empty cityID just takes
// the hero out of its city.
void SaveData::ChangeHeroCity(std::string_view heroID, std::string_view cityID) {
    const auto hero = GetHero(heroID);
    if (!hero || hero->cityID == cityID) return;

    // A copy, because the caller may have passed the very text that the previous hero is about to lose.
    const std::string target(cityID);
    const std::string previousID = GetCityHero(target);
    if (const auto previous = GetHero(previousID)) previous->cityID.clear();
    SendVqlogChangeEquipHero(k_ChangeTypeUpdate, target, previousID, hero->heroID);
    // This has to come before the assignment below, because it reports the city that the hero is
    // leaving.
    SendVqlogChangeEquipHero(k_ChangeTypeUnequip, hero->cityID, hero->heroID, {});
    hero->cityID = target;
}

std::string SaveData::GetCityHero(std::string_view cityID) const {
    for (const auto& [id, hero] : m_Heros) {
        if (hero->cityID == cityID) return id;
    }
    return {};
}

void SaveData::UnsetAllHeroCity() {
    for (const auto& [id, hero] : m_Heros) hero->cityID.clear();
}

int SaveData::GetLotsHeroCount() const {
    return static_cast<int>(std::ranges::count_if(
        GameData::Instance().heros, [&](const auto& row) { return !row.second->shopBuy && ContainsHero(row.first); }));
}

int64_t SaveData::CalculateHeroLotsCost(int ownHeros) {
    return GrowingPrice(MetaData::k_ConstantID_HeroLotsCostBase, MetaData::k_ConstantID_HeroLotsCostFactor, ownHeros);
}

float SaveData::GetHeroDpsLevelPercent(std::string_view heroID, int level) {
    // The hero must be in the table; the row is used without a check.
    const HeroData& data = *GameData::Instance().heros.at(heroID);
    return ValueAtLevel(data.dpsBaseValue, data.dpsLevelFactor, level);
}

double SaveData::GetHeroDpsPercentFactor(std::string_view heroID, int level) const {
    const std::string& dpsType = GameData::Instance().heros.at(heroID)->dpsType;
    int64_t collected = 0;
    if (dpsType == MetaData::k_HeroDpsType_Card) {
        // For cards own() decides what counts, while for artifacts the record itself is enough.
        collected = std::ranges::count_if(m_KaijuCards, [](const auto& entry) { return entry.second->own(); });
    } else if (dpsType == MetaData::k_HeroDpsType_Artifact) {
        collected = std::ssize(m_Artifacts);
    }
    // At 5 percent with 12 owned cards the factor is 0.05 * 12 = 0.6. With none collected, or for
    // another DPS type, the count is raised to 1 and the plain 0.05 remains.
    return PercentToFraction(GetHeroDpsLevelPercent(heroID, level)) *
           static_cast<double>(std::max<int64_t>(collected, 1));
}

NumberSet SaveData::GetHeroDps(std::string_view heroID, int level) const {
    return currentCityTotalDps() * NumberSet(GetHeroDpsPercentFactor(heroID, level));
}

std::string SaveData::GetHeroDpsText(std::string_view heroID, int level) const {
    return "DPS " + GetHeroDps(heroID, level).ToString();
}

std::string SaveData::GetHeroEffectText(std::string_view heroID, int level) const {
    const auto data = GameData::Instance().heros.at(heroID);
    const float percent = GetHeroDpsLevelPercent(heroID, level);
    // Whole percentages are shown without a decimal and others with one, so 12 stays 12 and 12.5
    // keeps its half.
    const int decimals = percent == std::floor(percent) ? 0 : 1;
    std::string text =
        "- " + FormatGameText(MetaData::k_TextID_HeroDpsPrefix + data->dpsType, FormatNumber(percent, decimals));
    for (const HeroEffectData& effect : data->effectList) text += "\n- " + EffectLine(effect, level);
    return text;
}

bool SaveData::ContainsHeroNewMark(std::string_view heroID) const {
    return m_HeroNewMarks.contains(heroID);
}

void SaveData::AddHeroNewMark(std::string_view heroID) {
    m_HeroNewMarks.Add(heroID, DateTime::Now());
}

void SaveData::RemoveHeroNewMarks() {
    m_HeroNewMarks.clear();
}
