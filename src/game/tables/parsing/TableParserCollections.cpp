/*
 * Turns the sheets for cards, artifacts, heroes, costumes and dungeons into records in m_Tables. A
 * method walks its sheet row by row and reads cells by fixed column numbers, so moving a column in
 * a sheet means changing the number here. Some rows hang onto a record from another sheet, which
 * Parent finds through an ID cell. Card grades therefore have to be parsed before cards, cards
 * before their evolutions, and dungeons before dungeon levels.
 */
#include "game/tables/parsing/TableParser.h"

namespace {

// Bounds the monster IDs and the scales of a dungeon. ParseData_DungeonLevel names its three HP
// columns one by one, so a change here has to be made there as well.
constexpr int k_DungeonMonsterCount = 3;

// Collects effects until the first group without an effect type. A group behind such a gap is not
// read, so a hero's effects must be filled in from the left.
std::vector<HeroEffectData> HeroEffects(const SheetRow& row) {
    std::vector<HeroEffectData> effects;
    // An effect takes four columns, so the groups start at 9, 13 and 17, and the last one ends
    // with its duration in column 20.
    for (int column = 9; column <= 17 && !row.Text(column).empty(); column += 4) {
        effects.push_back({
            .effectType = row.Text(column),
            .baseValue = row.Float(column + 1),
            .levelFactor = row.Float(column + 2),
            .duration = row.Float(column + 3),
        });
    }
    return effects;
}

// Reads at most three scales and stops at the first empty cell, so the result can be shorter than
// the dungeon's monster list, or empty.
std::vector<float> MonsterScales(const SheetRow& row, int firstColumn) {
    std::vector<float> scales;
    for (int column = firstColumn; column < firstColumn + k_DungeonMonsterCount && !row.Text(column).empty();
         ++column) {
        scales.push_back(row.Float(column));
    }
    return scales;
}

}  // namespace

// The grade's kaijuCardList stays empty here; ParseData_KaijuCards fills it.
void TableParser::ParseData_KaijuCardGrades(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        InsertRow(m_Tables.kaijuCardGrades, row,
                  {
                      .gradeNameTextID = row.Text(1),
                      .maxLevel = row.Int(2),
                      .star = row.Int(3),
                  });
    }
}

void TableParser::ParseData_ActiveSkills(const Sheet& sheet) {
    for (const SheetRow& row : sheet) InsertRow(m_Tables.activeSkills, row, {.assetBundleName = row.Text(1)});
}

// Besides the card table, a card is entered by ID in the list of its grade and, if it drops, in
// the list of its monster. Both lists follow the order of the sheet.
void TableParser::ParseData_KaijuCards(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        const KaijuCardData card{
            .cardID = row.Text(0),
            .nameTextID = row.Text(1),
            .gradeID = row.Text(2),
            .todayCard = row.Bool(3),
            .dropFromMonster = row.Bool(4),
            .monsterType = row.Text(5),
            .cost = row.Int(6),
            .activeSkillID = row.Text(7),
            .dpsDamageRate = row.Float(8),
            .dpsDamageRateFactor = row.Float(9),
            .applyTarget = row.Text(10),
            .applyTarget2 = row.Text(11),
            .damage = row.Float(12),
            .damageFactor = row.Float(13),
            .criticalRate = row.Float(14),
            .criticalRateFactor = row.Float(15),
            .criticalDamage = row.Float(16),
            .criticalDamageFactor = row.Float(17),
            .spawnSpeed = row.Float(18),
            .spawnSpeedFactor = row.Float(19),
            .durationSec = row.Float(20),
            .enchantPowder = row.Int(21),
            .grindPowder = row.Int(22),
        };
        InsertRow(m_Tables.kaijuCards, row, card);
        // Column 2 is the cell that also became gradeID, so the card's own reference and the
        // grade's list agree.
        Parent(m_Tables.kaijuCardGrades, row, 2, "card grade").kaijuCardList.push_back(card.cardID);
        // The second test keeps a dropping card that names no monster from being collected under
        // an empty key.
        if (card.dropFromMonster && !card.monsterType.empty()) {
            m_Tables.monsterKaijuCards[card.monsterType].push_back(card.cardID);
        }
    }
}

// Gives cards their evolution steps. A card without a row here keeps an empty list, which is what
// isEvolutionCard tests.
void TableParser::ParseData_KaijuCardEvolution(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        RowList<KaijuCardEvolutionData>& steps = Parent(m_Tables.kaijuCards, row, 0, "card").evolutionList;
        // The step is worked out before the row is appended: a card's first row finds 0 steps and
        // gets 1, its second gets 2. Each card counts its own list, so rows of different cards may
        // be mixed, but the rows of one card must stand in the order of its evolution, because
        // nothing sorts them by startLevel.
        AppendRow(steps, {
                             .cardID = row.Text(0),
                             .startLevel = row.Int(1),
                             .codexMonsterID = row.Text(2),
                             .evolutionID = row.Text(3),
                             .nameTextID = row.Text(4),
                             .activeSkillID = row.Text(5),
                             .dpsDamageRate = row.Float(6),
                             .dpsDamageRateFactor = row.Float(7),
                             .step = static_cast<int>(steps.size()) + 1,
                         });
    }
}

// Stores with each level the sum of the exp of all rows above it. Rows with exp 1, 2 and 4 get
// accumExp 0, 1 and 3, so the sheet must list the levels in ascending order.
void TableParser::ParseData_CardLevelExp(const Sheet& sheet) {
    int accumExp = 0;
    for (const SheetRow& row : sheet) {
        InsertRow(m_Tables.cardLevelExp, row, {.level = row.Int(0), .exp = row.Int(1), .accumExp = accumExp});
        // Adding after the insert keeps a level's own exp out of its accumExp. The builtin reports
        // an overflow instead of running into the undefined behaviour of a plain signed addition.
        // The last row is checked too, although no later level uses its sum.
        if (__builtin_add_overflow(accumExp, row.Int(1), &accumExp)) row.Fail(1, "the sum of all levels is too large");
    }
}

void TableParser::ParseData_Artifacts(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        InsertRow(m_Tables.artifacts, row,
                  {
                      .nameTextID = row.Text(1),
                      .maxLevel = row.Int(2),
                      .damageBaseValue = row.Float(3),
                      .damageLevelFactor = row.Float(4),
                      .uniqueEffectType = row.Text(5),
                      .applyTarget = row.Text(6),
                      .uniqueBaseValue = row.Float(7),
                      .uniqueLevelFactor = row.Float(8),
                  });
    }
}

// The single cells end at column 8 and HeroEffects takes over at 9, so another single column would
// have to shift the loop bounds there.
void TableParser::ParseData_Heros(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        InsertRow(m_Tables.heros, row,
                  {
                      .nameTextID = row.Text(1),
                      .descriptionTextID = row.Text(2),
                      .shopBuy = row.Bool(3),
                      .maxLevel = row.Int(4),
                      .dpsType = row.Text(5),
                      .dpsBaseValue = row.Float(6),
                      .dpsLevelFactor = row.Float(7),
                      .dpsDuration = row.Float(8),
                      .effectList = HeroEffects(row),
                  });
    }
}

// A row is one level of a costume, so the table is nested: first by costume ID, then by the level
// in column 1. No other sheet has to be parsed first.
void TableParser::ParseData_Costumes(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        const auto costume = Share(CostumeData{
            .costumeID = row.Text(0),
            .level = row.Int(1),
            .nameTextID = row.Text(2),
            .lockedTextID = row.Text(3),
            .applyTextID = row.Text(4),
            .effectType = row.Text(5),
            .effectValue = row.Float(6),
        });
        Insert(m_Tables.costumes[costume->costumeID], row, 1, costume);
    }
}

// Leaves levelData empty for ParseData_DungeonLevel to fill.
void TableParser::ParseData_Dungeons(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        DungeonData dungeon{
            .dungeonID = row.Text(0),
            .nameTextID = row.Text(1),
            .descriptionTextID = row.Text(2),
            .closedTextID = row.Text(3),
            .dayOfWeekList = row.Days(4),
            .maxLevel = row.Int(5),
            .cityID = row.Text(6),
            .minReachingStage = row.Int(7),
            .limitTime = row.Float(8),
            .dpsMain = row.Number(9),
            .dpsBase = row.Number(10),
            .dpsGrade2Multiply = row.Float(11),
            .dpsGrade3Multiply = row.Float(12),
            .maxMana = row.Int(13),
            .manaReward = row.Int(14),
            .monsterIDList = row.TextsUpToEmpty(15, k_DungeonMonsterCount),
        };
        // The scales follow directly after the IDs: three IDs in columns 15 to 17 put the scales
        // in 18 to 20. This needs the finished ID list, hence the separate step before the record
        // is moved into the table.
        dungeon.monsterScaleList = MonsterScales(row, 15 + static_cast<int>(dungeon.monsterIDList.size()));
        InsertRow(m_Tables.dungeons, row, std::move(dungeon));
    }
}

void TableParser::ParseData_DungeonLevel(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        row.Int(0);  // A running number, which only has to be one.
        // The HP list has three entries whatever number of monsters the dungeon names, so its size
        // does not tell how many there are.
        const auto level = Share(DungeonLevelData{
            .monsterHpList = {row.Number(3), row.Number(4), row.Number(5)},
            .rewardType = row.Text(6),
            .rewardValue = row.Int(7),
            .costumeID = row.Text(8),
            .costumeLevel = row.Int(9),
        });
        // Column 1 picks the dungeon and column 2 is the key within it, so different dungeons can
        // use the same level numbers.
        Insert(Parent(m_Tables.dungeons, row, 1, "dungeon").levelData, row, 2, level);
    }
}
