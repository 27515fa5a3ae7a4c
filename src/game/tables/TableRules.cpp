/*
 * Checks parsed tables against the rules that the game's code relies on, and returns the breaches
 * as a list instead of stopping at the first. Run calls one Check method per area; these walk the
 * rows, name the current one with At and state their demands through Require and its helpers,
 * which add a fault when a demand fails. The current place is shared by all of them, so At must
 * run before the demands it covers, and again whenever a loop moves on to another row or sheet.
 */
#include "game/tables/TableRules.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "game/core/Stats.h"
#include "game/tables/BuffTargets.h"
#include "game/tables/GameTables.h"
#include "game/tables/RequiredConstants.h"

namespace {

// Grades run from 0 to 2. Together with the four boosts per grade this puts the grade-ups at
// boosts 4 and 8.
constexpr int k_GradeCount = 3;
constexpr size_t k_BoostsPerGrade = 4;
constexpr size_t k_DungeonMonsterCount = 3;
/// A city holds three missions of different types, and a claimed one is replaced by a fourth.
constexpr size_t k_LeastMissionTypes = 4;
constexpr int k_WheelSlots = 6;
constexpr size_t k_StampDays = 10;

using Words = std::initializer_list<std::string_view>;

// Compares whole words with regard to case, and an empty word matches only if the list holds one.
bool IsOneOf(std::string_view word, Words words) {
    return std::ranges::count(words, word) > 0;
}

/// Walks the tables. `At` names the row that the requirements after it are about.
class TableChecker {
public:
    // Keeps a reference, not a copy, so the tables must outlive the checker.
    explicit TableChecker(const GameTables& tables) : m_Tables(tables) {}

    // The order of the calls is the order of the faults in the result. No check depends on an
    // earlier one having passed, so each must cope with missing rows by itself.
    std::vector<TableFault> Run() {
        CheckConstants();
        CheckScripts();
        CheckCities();
        CheckBuildings();
        CheckCards();
        CheckCollections();
        CheckDungeons();
        CheckShop();
        CheckMissions();
        CheckRewards();
        // Returning a member would copy it without the move. The move gives the list away, so a
        // checker is meant for a single run.
        return std::move(m_Faults);
    }

private:
    void At(std::string sheet, std::string row) { m_Place = {std::move(sheet), std::move(row)}; }

    // The message is built by the caller even when the demand holds, so its arguments must be
    // valid in both cases; a null row, for instance, must not be read there.
    void Require(bool holds, std::string_view problem) {
        if (!holds) m_Faults.push_back({m_Place.sheet, m_Place.row, std::string(problem)});
    }

    // A template because the maps differ in what they store: texts, monsters, cities and card
    // packs all pass through here.
    template <class Map>
    void RequireIn(const Map& map, const std::string& id, std::string_view kind) {
        Require(map.contains(id), fmt::format("there is no {} \"{}\"", kind, id));
    }

    // The list refers to an array that lives only until the call ends, so it may be read here but
    // not stored.
    void RequireWord(const std::string& word, Words words) {
        Require(IsOneOf(word, words), fmt::format("\"{}\" is none of {}", word, fmt::join(words, ", ")));
    }

    void RequireTexts(std::initializer_list<std::string> ids) {
        for (const std::string& id : ids) RequireIn(m_Tables.text, id, "text");
    }

    void RequireMonsters(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            // Both forms are demanded: "Rex_2" needs a row for "Rex_2" and one for "Rex", which is
            // the part before the first underscore.
            RequireIn(m_Tables.monsters, id, "monster");
            // A variant shares the bundle and the banner of its species.
            if (id.find('_') != id.npos) RequireIn(m_Tables.monsters, id.substr(0, id.find('_')), "monster");
        }
    }

    void RequireTarget(const std::string& target) {
        // An empty target passes, so rows without one need no check at the call.
        Require(target.empty() || IsBuffTarget(target), fmt::format("\"{}\" is not a buff target", target));
    }

    // A stat needs two things: a key known to Stats, and a text under "Skill_" plus that key.
    void RequireStat(const std::string& key) {
        Require(Stats::IsKnownKey(key), fmt::format("no formula reads the stat \"{}\"", key));
        RequireTexts({"Skill_" + key});
    }

    void RequireCurrency(const std::string& word) {
        RequireWord(word, {MetaData::k_Rodad, MetaData::k_Powder, MetaData::k_Moonstone});
    }

    void CheckConstants() {
        for (const char* key : k_RequiredConstants) {
            At(MetaData::k_GameDataAssetName_Constants, key);
            Require(m_Tables.constants.contains(key), "the game needs this constant");
            if (std::string_view(key).starts_with("Sequence_")) {
                // A missing constant falls back to 1 and passes here, so it is reported once, by
                // the line above, and not twice.
                Require(m_Tables.constants.GetOrDefault(key, 1) >= 1, "must be at least 1");
            }
        }
        At(MetaData::k_GameDataAssetName_Etc, "specialStageDaysOfWeek");
        const auto& days = m_Tables.etc.specialStageDaysOfWeek;
        // The set drops repeats, so seven entries with one day named twice count as six and fail.
        Require(std::set(days.begin(), days.end()).size() == 7, "must list all seven weekdays");
    }

    void CheckScripts() {
        for (const auto& [id, line] : m_Tables.dialogues) {
            At(MetaData::k_GameDataAssetName_Dialogue, id);
            RequireWord(line->dialogueType, {"BigLeft", "BigRight", "Small"});
        }
        for (const char* id : {MetaData::k_TutorialID_TimeTravel, MetaData::k_TutorialID_Tutorial_MovieDungeon}) {
            At(MetaData::k_GameDataAssetName_Tutorial, id);
            Require(m_Tables.tutorials.contains(id), "the game needs this step");
        }
    }

    void CheckCities() {
        At(MetaData::k_GameDataAssetName_Cities, MetaData::k_CityID_Tokyo);
        // The empty test must come first, because front() needs at least one entry. Tables keep
        // the sheet's order, so this is the first row of the sheet.
        Require(!m_Tables.cities.empty() && m_Tables.cities.front().first == MetaData::k_CityID_Tokyo,
                "must be the first city");
        for (const auto& [id, city] : m_Tables.cities) {
            At(MetaData::k_GameDataAssetName_Cities, id);
            for (const auto& list : {city->previewMonsterIDList, city->bossMonsterIDList, city->torvanaxIDList}) {
                RequireMonsters(list);
            }
            for (const auto& wave : city->wavesList) {
                Require(!wave.empty(), "one of its waves is empty");
                RequireMonsters(wave);
            }
            // A building's index in the city selects its row in the upgrade list, so a city with
            // five buildings needs at least five rows. GetNextBoostCost throws when the row is
            // missing.
            Require(city->buildingOrderList.size() <= m_Tables.buildingUpgradeList.size(),
                    "it has more buildings than \"BuildingUpgrade\" has rows");
            // Rio hosts the UFO event stage and is never defended.
            if (city->use && id != MetaData::k_CityID_Rio) CheckPlayable(id, *city);
        }
    }

    // Holds the stricter demands for cities in use. It does not call At itself: the faults go to
    // the city that CheckCities has just named.
    void CheckPlayable(const std::string& id, const CityData& city) {
        const bool isMoon = id == MetaData::k_CityID_Moon;
        Require(city.buildingGradeUpCosts.contains(MetaData::k_BuildingID_Main), "it has no \"Main\" building");
        Require(!city.useWave || !city.wavesList.empty(), "it uses waves but has none");
        Require(!city.bossMonsterIDList.empty(), "it has no boss");
        Require(isMoon || !city.torvanaxIDList.empty(), "it has no title monster");

        // Counts the mission types that can turn up in this city at any time. A set, because
        // several missions of one type still count as one type.
        std::set<std::string> alwaysValidTypes;
        for (const auto& [missionID, mission] : m_Tables.missions) {
            const std::string& type = mission->triggerType;
            // A mission without a city belongs to every city.
            if (!mission->cityID.empty() && mission->cityID != id) continue;
            // In Tokyo, missions that open after stage 1 are not there from the start, so they
            // cannot count as always valid.
            if (id == MetaData::k_CityID_Tokyo && mission->openTokyoStage > 1) continue;
            if (type == MetaData::k_MissionTriggerType_Survivor) continue;  // They end once the city is full.
            // The moon has to reach the four types without wave and UFO missions.
            if (isMoon && IsOneOf(type, {MetaData::k_MissionTriggerType_KillWave, MetaData::k_MissionTriggerType_UFO}))
                continue;
            alwaysValidTypes.insert(type);
        }
        Require(alwaysValidTypes.size() >= k_LeastMissionTypes, "fewer than four mission types are always valid in it");
    }

    void CheckBuildings() {
        for (const auto& [id, building] : m_Tables.buildings) CheckBuilding(id, *building);
        for (size_t index = 0; index < m_Tables.buildingUpgradeList.size(); ++index) {
            // These rows have no id, so the fault names their position, counted from 0.
            At(MetaData::k_GameDataAssetName_BuildingUpgrade, std::to_string(index));
            // A growth of exactly 1 would make that divisor zero; values below 1 only turn its
            // sign.
            Require(m_Tables.buildingUpgradeList[index]->upgradeValue != 1,
                    "the price of several levels divides by growth - 1");
        }
        for (const auto& [buildingID, chain] : m_Tables.boostsPerBuilding) {
            for (size_t number = 1; number <= chain.size(); ++number) {
                const BuildingBoostData& boost = *chain[number - 1];
                At(MetaData::k_GameDataAssetName_BuildingBoost, boost.boostID);
                Require(boost.level > boost.lastLevel, "a building's boosts must rise in level");
                // Numbers count from 1 so that the remainder works: 4 and 8 give quotients 1 and 2
                // and are due, while 12 gives 3, which is past the last grade, and is not.
                const bool isGradeUpDue = number % k_BoostsPerGrade == 0 && number / k_BoostsPerGrade < k_GradeCount;
                Require(boost.gradeUp == isGradeUpDue, "exactly the fourth and the eighth boost are grade-ups");
            }
        }
        for (const auto& [id, unit] : m_Tables.units) {
            At(MetaData::k_GameDataAssetName_Units, id);
            Require(unit->moveSpeed > 0, "its speed must be above 0");
        }
    }

    void CheckBuilding(const std::string& id, const BuildingData& building) {
        At(MetaData::k_GameDataAssetName_Buildings, id);
        RequireWord(building.actionType, {MetaData::k_BuildingActionType_Unit, MetaData::k_BuildingActionType_Attack});
        Require(building.buffTarget != Stats::Target::All, "the target \"All\" would count every bonus twice");
        Require(building.spawnDelay > 0, "its spawnDelay must be above 0");
        if (building.actionType == MetaData::k_BuildingActionType_Unit) {
            // GetGradeUnitID falls back to the last unit for a grade beyond the list, so a short
            // list would go unnoticed in play; this check makes it visible.
            Require(building.unitIDArray.size() == k_GradeCount, "it needs a unit for each of the three grades");
        }
        // Leaves early, because the stem below is only right when the final character is the
        // grade's digit.
        if (!building.nameTextID.ends_with("_1")) return Require(false, "its name id must end in \"_1\"");
        const std::string stem = building.nameTextID.substr(0, building.nameTextID.size() - 1);
        for (int grade = 0; grade < k_GradeCount; ++grade) {
            // The two ids count differently: grade 0 needs the name ending in "_1" but the
            // description ending in "_0".
            RequireTexts({stem + std::to_string(grade + 1), fmt::format("UI_Popup_Base_Desc_{0}_{1}", id, grade)});
        }
    }

    void CheckCards() {
        for (const auto& [id, grade] : m_Tables.kaijuCardGrades) {
            At(MetaData::k_GameDataAssetName_KaijuCardGrades, id);
            bool hasEveryLevel = true;
            // The walk ends at the first gap, so a grade gets one fault however many levels are
            // missing.
            for (int level = 1; level <= grade->maxLevel && hasEveryLevel; ++level) {
                hasEveryLevel = m_Tables.cardLevelExp.contains(level);
            }
            Require(hasEveryLevel, "\"CardLevelExp\" lacks one of its levels");
        }
        At(MetaData::k_GameDataAssetName_CardLevelExp, "1");
        const auto firstLevel = m_Tables.cardLevelExp.GetOrDefault(1);
        // The row is null when level 1 is missing, so it is tested before its exp is read.
        Require(firstLevel && firstLevel->exp >= 2, "level 1 needs at least 2 exp, since a new card has 1");

        for (const auto& [id, card] : m_Tables.kaijuCards) {
            At(MetaData::k_GameDataAssetName_KaijuCards, id);
            if (!card->monsterType.empty()) RequireMonsters({card->monsterType});
            RequireTarget(card->applyTarget);
            RequireTarget(card->applyTarget2);
            // Moves the place to the evolution sheet, under the same card id, since the steps
            // below come from there. The next card sets it back.
            At(MetaData::k_GameDataAssetName_KaijuCardEvolution, id);
            for (const auto& step : card->evolutionList) {
                // Reads as "if this is the first step, it starts at level 1"; later steps pass
                // whatever their level.
                Require(step->step > 1 || step->startLevel == 1, "the first step must start at level 1");
                RequireIn(m_Tables.monsters, step->codexMonsterID, "monster");
            }
        }
    }

    void CheckCollections() {
        for (const auto& [id, artifact] : m_Tables.artifacts) {
            At(MetaData::k_GameDataAssetName_Artifacts, id);
            RequireStat(artifact->uniqueEffectType);
            RequireTarget(artifact->applyTarget);
        }
        for (const auto& [id, hero] : m_Tables.heros) {
            At(MetaData::k_GameDataAssetName_Heros, id);
            // The text ids are put together from a prefix and the word in the row, so a new word
            // in the sheet needs a new text as well.
            RequireTexts({MetaData::k_TextID_HeroDpsPrefix + hero->dpsType});
            for (const auto& effect : hero->effectList)
                RequireTexts({MetaData::k_TextID_HeroEffectPrefix + effect.effectType});
        }
        for (const auto& [id, levels] : m_Tables.costumes) {
            At(MetaData::k_GameDataAssetName_Costumes, id);
            for (const auto& [level, costume] : levels) {
                // A costume level without an effect is allowed. A fault names the costume but not
                // the level, since the place is set once for all its levels.
                if (!costume->effectType.empty()) RequireStat(costume->effectType);
            }
        }
        At(MetaData::k_GameDataAssetName_Costumes, MetaData::k_CostumeID_Default);
        Require(HasCostume(MetaData::k_CostumeID_Default, 0), "the default costume needs a row for level 0");
    }

    // An unknown costume gives an empty table, which contains no level, so callers need not test
    // the id first.
    bool HasCostume(std::string_view id, int level) const { return m_Tables.costumes.GetOrDefault(id).contains(level); }

    void CheckDungeons() {
        for (const auto& [id, dungeon] : m_Tables.dungeons) {
            At(MetaData::k_GameDataAssetName_Dungeons, id);
            RequireMonsters(dungeon->monsterIDList);
            Require(dungeon->monsterIDList.size() == k_DungeonMonsterCount &&
                        dungeon->monsterScaleList.size() == k_DungeonMonsterCount,
                    "it needs exactly three monsters and three scales");
            At(MetaData::k_GameDataAssetName_DungeonLevel, id);
            // With distinct levels, this count and the range check below leave no gap: three rows
            // within 1 to 3 can only be 1, 2 and 3.
            Require(std::ssize(dungeon->levelData) == dungeon->maxLevel, "it needs one row for each level");
            for (const auto& [level, reward] : dungeon->levelData) {
                Require(level >= 1 && level <= dungeon->maxLevel, fmt::format("it has no level {}", level));
                RequireCurrency(reward->rewardType);
                // A reward without a costume passes; otherwise the id and the level must exist
                // together.
                Require(reward->costumeID.empty() || HasCostume(reward->costumeID, reward->costumeLevel),
                        fmt::format("there is no costume \"{}\" of level {}", reward->costumeID, reward->costumeLevel));
            }
        }
    }

    void CheckShop() {
        for (const auto& [id, lottery] : m_Tables.cardPackRewards) {
            At(MetaData::k_GameDataAssetName_CardPackReward, id);
            for (const std::string& outcome : lottery->rewardTypes) {
                // An outcome may be a grade, a single card or one of two coin words. A grade must
                // have cards, since there would be nothing to draw from an empty one.
                const auto grade = m_Tables.kaijuCardGrades.GetOrDefault(outcome);
                Require((grade && !grade->kaijuCardList.empty()) || m_Tables.kaijuCards.contains(outcome) ||
                            IsOneOf(outcome, {MetaData::k_ConstantID_CoinSimpleMultiply,
                                              MetaData::k_ConstantID_CoinLargeMultiply}),
                        fmt::format("\"{}\" is no card, grade with cards or coin reward", outcome));
            }
        }
        for (const auto& [id, product] : m_Tables.shopProducts) {
            At(MetaData::k_GameDataAssetName_Shop, id);
            for (const std::string& date : {product->dateLimitStart, product->dateLimitEnd}) {
                // An empty date passes, so either end of the sale period may be left out.
                Require(date.empty() || DateTime::ParseCompactDate(date), "a sale date is not yyyyMMdd");
            }
        }
    }

    void CheckMissions() {
        for (const auto& [id, mission] : m_Tables.missions) {
            At(MetaData::k_GameDataAssetName_Missions, id);
            RequireWord(mission->triggerType, {"KillBoss", "KillWave", "BuildingUpgrade", "BuildingRestore", "CardUse",
                                               "Tap", "UFO", "Survivor", "WeakPoint"});
            RequireWord(mission->rewardType, {MetaData::k_Coin, MetaData::k_Rodad});
        }
    }

    void CheckRewards() {
        // Wider than the key, so that adding 1 to the largest int cannot overflow.
        int64_t expectedLevel = 1;
        for (const auto& [level, reward] : m_Tables.levelRewards) {
            At(MetaData::k_GameDataAssetName_LevelRewards, std::to_string(level));
            Require(level == expectedLevel, "the levels must count up from 1");
            // Continues from the level found, not the one expected, so one gap gives one fault:
            // for 1, 2, 4, 5 only level 4 is reported.
            expectedLevel = int64_t{level} + 1;
            CheckLevelReward(reward->firstRewardType, reward->firstRewardValue);
            CheckLevelReward(reward->defaultRewardType, reward->defaultRewardValue);
            // The reward announces what the time machine's lock reads, and the lesson that follows it.
            if (reward->firstRewardType == MetaData::k_LevelRewardType_UnlockTimeTravel) {
                // Cut to a whole number as ConstantInt does, so both sides compare alike. A
                // missing constant counts as 0.
                const double lockLevel = m_Tables.constants.GetOrDefault(MetaData::k_ConstantID_TimeTravelLevel, 0);
                Require(level == static_cast<int>(lockLevel), "time travel opens at the level of TimeTravelLevel");
            }
        }
        for (const auto& slot : m_Tables.loginBonusList) {
            At(MetaData::k_GameDataAssetName_LoginBonus, std::to_string(slot->order));
            Require(slot->order >= 0 && slot->order < k_WheelSlots, "the wheel has the slots 0 to 5");
            RequireCurrency(slot->rewardType);
        }
        // The row is left empty because this fault concerns the sheet as a whole.
        At(MetaData::k_GameDataAssetName_LoginStamp, "");
        Require(m_Tables.loginStampList.size() == k_StampDays, "the stamp card has ten days");
        for (const auto& stamp : m_Tables.loginStampList) {
            At(MetaData::k_GameDataAssetName_LoginStamp, std::to_string(stamp->day));
            // A day without a reward type is allowed.
            if (!stamp->rewardType.empty()) RequireCurrency(stamp->rewardType);
        }
    }

    // What the value must be depends on the type: a card pack id, a city id, or unchecked for the
    // other two unlocks. An empty type means no reward and passes.
    void CheckLevelReward(const std::string& type, const std::string& value) {
        if (type == MetaData::k_LevelRewardType_CardPack) {
            RequireIn(m_Tables.cardPacks, value, "card pack");
        } else if (!type.empty()) {
            RequireWord(type, {MetaData::k_LevelRewardType_UnlockMaxCost, MetaData::k_LevelRewardType_UnlockCity,
                               MetaData::k_LevelRewardType_UnlockTimeTravel});
            if (type == MetaData::k_LevelRewardType_UnlockCity) RequireIn(m_Tables.cities, value, "city");
        }
    }

    const GameTables& m_Tables;
    // The place that At set last; Require copies it into each fault, so later calls of At leave
    // earlier faults unchanged.
    TableFault m_Place;
    std::vector<TableFault> m_Faults;
};

}  // namespace

// The temporary checker lives until the end of the statement, and its faults have been moved out
// by then.
std::vector<TableFault> FindTableFaults(const GameTables& tables) {
    return TableChecker(tables).Run();
}
