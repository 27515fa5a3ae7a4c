/*
 * Holds the parsed sheets as plain data, with no logic of its own. Keyed sheets become tables,
 * sheets without a key become lists, and some rows are also grouped under a second key for direct
 * access. GameData inherits the struct, and resets it by assigning an empty one, so a field added
 * here is cleared along with the rest.
 */
#pragma once

#include <string>
#include <vector>

#include "game/tables/Table.h"
#include "game/tables/records/ArtifactData.h"
#include "game/tables/records/BuildingData.h"
#include "game/tables/records/CityData.h"
#include "game/tables/records/CostumeData.h"
#include "game/tables/records/DialogueData.h"
#include "game/tables/records/DungeonData.h"
#include "game/tables/records/EtcData.h"
#include "game/tables/records/HeroData.h"
#include "game/tables/records/KaijuCardData.h"
#include "game/tables/records/MonsterData.h"
#include "game/tables/records/RewardData.h"
#include "game/tables/records/ShopData.h"
#include "game/tables/records/TutorialData.h"

using TextTable = OrderedMap<std::string, std::string>;

/// Everything that the sheets hold. Maps and lists keep the order of the rows.
struct GameTables {
    // Replaced on its own when the texts are read again, while the other tables stay.
    TextTable text;
    // Whole numbers are stored as double too; ConstantInt cuts off the fraction on reading.
    OrderedMap<std::string, double> constants;

    Table<TutorialData> tutorials;
    Table<DialogueData> dialogues;
    RowList<DefeatDialogueData> defeatDialogueList;

    // Row order matters here: the table check wants Tokyo first.
    Table<CityData> cities;
    Table<MonsterData> monsters;
    Table<BuildingData> buildings;
    /// One row for each place in a city's building order.
    RowList<BuildingUpgradeData> buildingUpgradeList;
    // Boosts by their own id; the map below reaches them by building.
    Table<BuildingBoostData> boosts;
    /// Each list is sorted by level.
    OrderedMap<std::string, RowList<BuildingBoostData>> boostsPerBuilding;
    Table<UnitData> units;
    Table<AreaData> areas;

    Table<KaijuCardGradeData> kaijuCardGrades;
    Table<KaijuCardData> kaijuCards;
    // Keyed by level, starting at 1.
    Table<KaijuCardLevelData, int> cardLevelExp;
    /// The cards that each monster drops.
    OrderedMap<std::string, std::vector<std::string>> monsterKaijuCards;
    Table<ActiveSkillData> activeSkills;
    Table<ArtifactData> artifacts;
    Table<HeroData> heros;
    Table<DungeonData> dungeons;
    /// By costume, then by level.
    OrderedMap<std::string, Table<CostumeData, int>> costumes;

    Table<ShopData> shopProducts;
    Table<CardPackData> cardPacks;
    Table<CardPackRewardData> cardPackRewards;
    Table<AutoClickData, int> autoClicks;
    Table<MissionData> missions;
    Table<AchievementData> achievements;
    // Keyed by level; the table check expects 1, 2, 3 and so on without a gap.
    Table<LevelRewardData, int> levelRewards;
    RowList<UfoRewardData> ufoRewardList;
    RowList<LoginBonusData> loginBonusList;
    RowList<LoginStampData> loginStampList;
    RowList<RateUsData> rateUsList;
    RowList<CreditData> creditList;
    EtcData etc;
};
