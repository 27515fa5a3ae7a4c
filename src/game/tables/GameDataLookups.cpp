/*
 * Answers questions that need more than one table lookup: the next boost and its price, names by
 * grade, skill lines, ranks, open dungeons and tag checks. The GameData methods read the parsed
 * tables and turn text ids into words through GetText, while language and current city come from
 * RulesHost and SaveData. Most unknown ids give an empty text, but the price lookup uses at() and
 * throws.
 */
#include <algorithm>
#include <cmath>

#include "game/core/RulesHost.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"
#include "game/tables/BuffTargets.h"
#include "game/tables/GameData.h"

namespace {

// Pairs each effect type with the text that describes it; GetSkillEffectText takes the first match
// and fills the value in.
constexpr std::pair<std::string_view, std::string_view> k_SkillTextIDs[] = {
    {MetaData::k_SkillType_ActiveSkill, MetaData::k_TextID_Skill_ActiveSkill},
    {MetaData::k_SkillType_Damage, MetaData::k_TextID_Skill_Damage},
    {MetaData::k_SkillType_CriticalRate, MetaData::k_TextID_Skill_CriticalRate},
    {MetaData::k_SkillType_CriticalDamage, MetaData::k_TextID_Skill_CriticalDamage},
    {MetaData::k_SkillType_SpawnSpeed, MetaData::k_TextID_Skill_SpawnSpeed},
    {MetaData::k_SkillType_CostReduction, MetaData::k_TextID_Skill_CostReduction},
    {MetaData::k_SkillType_CoinIncrease, MetaData::k_TextID_Skill_CoinIncrease},
    {MetaData::k_SkillType_WeakPointDamage, MetaData::k_TextID_Skill_WeakPointDamage},
    {MetaData::k_SkillType_WaveDamage, MetaData::k_TextID_Skill_Wave},
    {MetaData::k_SkillType_BossDamage, MetaData::k_TextID_Skill_Boss},
    {MetaData::k_SkillType_TorvanaxDamage, MetaData::k_TextID_Skill_Torvanax},
    {MetaData::k_SkillType_AbsentIncome, MetaData::k_TextID_Skill_AbsentIncome},
    {MetaData::k_SkillType_TimeShard, MetaData::k_TextID_Skill_TimeShard},
};

// The teens must be tested before the last digit: 112 leaves 12 and gets "th", while 22 falls
// through to the switch and gets "nd". Zero and negative values get no ending.
std::string_view OrdinalEnding(int value) {
    if (value <= 0) return "";
    if (value % 100 >= 11 && value % 100 <= 13) return "th";
    switch (value % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

struct Tag {
    std::string_view name;
    bool isClosing = false;
};

/// Every "<name...>" and "</name...>" of the text, in order.
std::vector<Tag> FindTags(std::string_view text) {
    std::vector<Tag> tags;
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<')) {
        text.remove_prefix(open + 1);
        // The slice ends before the next '<', so a '>' that belongs to a later tag cannot complete
        // this one.
        std::string_view inside = text.substr(0, text.find('<'));
        const bool isClosing = inside.starts_with('/');
        if (isClosing) inside.remove_prefix(1);
        // The name stops at the first character that is not a letter, so "color=red>" gives
        // "color". A '<' followed by a blank or a digit gives no name and counts as plain text.
        const std::string_view name(inside.begin(), std::ranges::find_if_not(inside, IsLetter));
        if (!name.empty() && inside.find('>') != inside.npos) tags.push_back({name, isClosing});
    }
    return tags;
}

}  // namespace

std::string GameData::GetNextBoostID(std::string_view buildingID, std::string_view currentBoostID) const {
    if (!boostsPerBuilding.contains(buildingID)) return {};
    const RowList<BuildingBoostData>& chain = boostsPerBuilding.at(buildingID);
    if (currentBoostID.empty()) return chain.front()->boostID;
    // Stopping one short of the end keeps index + 1 in range, so the last boost and an id outside
    // the chain both fall through to the empty text.
    for (size_t index = 0; index + 1 < chain.size(); ++index) {
        if (chain[index]->boostID == currentBoostID) return chain[index + 1]->boostID;
    }
    return {};
}

NumberSet GameData::GetNextBoostCost(int buildingIndex, const BuildingBoostData& nextBoost) const {
    const BuildingUpgradeData& curve = *buildingUpgradeList.at(static_cast<size_t>(buildingIndex));
    const CityData& city = *cities.at(SaveData::Instance().currentCityID());
    // Level 1 has exponent 0 and thus no growth; with an upgradeValue of 2, level 4 costs 2 * 2 *
    // 2 = 8 times the base, before the two factors.
    const float growth = std::pow(curve.upgradeValue, static_cast<float>(nextBoost.level - 1));
    return curve.baseNextUpgradeCoin * growth * nextBoost.costFactor * city.boostCostMultiply;
}

std::string GameData::GetBuildingGradeName(std::string_view buildingID, int grade) const {
    if (!buildings.contains(buildingID)) return {};
    const std::string& firstName = buildings.at(buildingID)->nameTextID;
    // Grades count from 0 but the ids from 1, so grade 0 uses the stored id as it is. For "Base_1"
    // and grade 2, the part up to the underscore is kept and 3 appended, giving "Base_3".
    if (grade == 0) return GetText(firstName);
    const size_t separator = firstName.rfind('_');
    return GetText(firstName.substr(0, separator == firstName.npos ? 0 : separator + 1) + std::to_string(grade + 1));
}

std::string GameData::GetGradeUnitID(std::string_view buildingID, int grade) const {
    if (!buildings.contains(buildingID)) return {};
    const std::vector<std::string>& unitIDs = buildings.at(buildingID)->unitIDArray;
    // A grade past the end gets the last unit: with two units, grade 5 becomes index 1. The empty
    // check comes first because size() - 1 would wrap around on an empty list.
    return unitIDs.empty() ? std::string() : unitIDs[std::min(static_cast<size_t>(grade), unitIDs.size() - 1)];
}

std::string GameData::GetSkillTargetText(std::string_view effectType, std::string_view applyTarget) const {
    // These three effects get no target in front of them, not even the blank that other effects
    // receive when their target is not a known word.
    if (effectType == MetaData::k_SkillType_WeakPointDamage || effectType == MetaData::k_SkillType_AbsentIncome ||
        effectType == MetaData::k_SkillType_TimeShard) {
        return {};
    }
    return IsBuffTarget(applyTarget) ? GetText("SkillTarget_" + std::string(applyTarget)) + ' ' : " ";
}

std::string GameData::GetSkillEffectText(std::string_view effectType, float value) const {
    for (const auto& [type, textID] : k_SkillTextIDs) {
        if (type == effectType) return Format(GetText(textID), FormatNumber(value));
    }
    return {};
}

std::string GameData::GetRankText(int value) const {
    // The four languages listed take the rank from a text with a slot for the number; the others
    // append an English ordinal ending.
    switch (RulesHost::Instance().language()) {
        case GameLanguage::Korean:
        case GameLanguage::Japanese:
        case GameLanguage::Chinese:
        case GameLanguage::ChineseTraditional: return Format(GetText(MetaData::k_TextID_Rank), value);
        default: return std::to_string(value).append(OrdinalEnding(value));
    }
}

bool GameData::ExistOpenedDungeon(DateTime utcNow) const {
    // The weekday is taken after the change to local time, since the same instant can fall on
    // different days in UTC and locally.
    const DayOfWeek today = utcNow.ToLocalTime().dayOfWeek();
    return std::ranges::any_of(
        dungeons, [&](const auto& entry) { return std::ranges::count(entry.second->dayOfWeekList, today) > 0; });
}

bool GameData::ValidateTag(std::string_view input, std::string& reason) {
    const auto reject = [&](std::string why) {
        reason = std::move(why);
        return false;
    };
    // Counting brackets first catches a tag without its '>', which FindTags would pass over as
    // plain text.
    const auto opening = std::ranges::count(input, '<');
    const auto closing = std::ranges::count(input, '>');
    if (opening != closing) return reject(Format("꺽쇠 짝 안맞음. < {0}개, > {1}개", opening, closing));

    // Open tags form a stack, so a closing tag must match the latest one: "<b><i></b>" fails
    // because "i" is still on top. The reason is written only on failure.
    std::vector<std::string_view> open;
    for (const Tag& tag : FindTags(input)) {
        if (!tag.isClosing) {
            open.push_back(tag.name);
            continue;
        }
        if (open.empty()) return reject(Format("열지 않고 닫은 태그: {0}", tag.name));
        if (open.back() != tag.name)
            return reject(Format("태그 짝이 안맞음. 열린태그: {0}, 닫는태그: {1}", open.back(), tag.name));
        open.pop_back();
    }
    return open.empty() || reject(Format("안닫힌 태그: {0}", open.back()));
}
