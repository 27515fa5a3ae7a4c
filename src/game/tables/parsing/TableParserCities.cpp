/*
 * Builds the monster, city, building, unit and area tables and hangs the per-city and per-building
 * sheets onto them. Cities and buildings are stored first with the values of their own rows; later
 * methods fetch the same records through CityOf or Parent and add waves, bosses, unit ids or
 * costs. Many of these additions are lists without an index column, so the order of the rows in
 * the sheet decides the order in the tables. A row that names an unknown city or building through
 * those lookups throws.
 */
#include <algorithm>

#include "game/tables/BuffTargets.h"
#include "game/tables/parsing/TableParser.h"

namespace {

constexpr int k_MaxWaveSize = 15;

std::vector<std::string> PreviewMonsters(const SheetRow& row) {
    std::vector<std::string> ids;
    // Empty cells are skipped, not taken as the end as in TextsUpToEmpty: "A", "", "B", "", ""
    // gives A and B. Since Text throws past the width, the Cities sheet needs at least 29 columns
    // even if the last ones are blank.
    for (int column = 24; column <= 28; ++column) {
        if (!row.Text(column).empty()) ids.push_back(row.Text(column));
    }
    return ids;
}

}  // namespace

void TableParser::ParseData_Monsters(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // The id in column 0 is used as the key and is not copied into a field here.
        InsertRow(m_Tables.monsters, row,
                  {
                      .order = row.Int(1),
                      .isTorvanax = row.Bool(2),
                      .titleKorean = row.Text(3),
                      .titleJapanese = row.Text(4),
                      .titleEnglish = row.Text(5),
                      .nameTextID = row.Text(6),
                  });
    }
}

void TableParser::ParseData_Cities(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // Fields that come from other sheets are not set here; BuildingOrder, Waves, StageBoss,
        // Torvanax, StagePowder and StageHP add to the record later. Longitude and latitude are
        // kept as text, so this step does not check that they are numbers.
        InsertRow(m_Tables.cities, row,
                  {
                      .nameTextID = row.Text(1),
                      .countryNameTextId = row.Text(2),
                      .cityCode = row.Text(3),
                      .countryCode = row.Text(4),
                      .showInfoLeft = row.Bool(5),
                      .longitude = row.Text(6),
                      .latitude = row.Text(7),
                      .utcOffset = row.Float(8),
                      .use = row.Bool(9),
                      .showOnEarth = row.Bool(10),
                      .useWave = row.Bool(11),
                      .useTorvanax = row.Bool(12),
                      .openLevel = row.Int64(13),
                      .bossExp = row.Int64(14),
                      .torvanaxExp = row.Int64(15),
                      .dispatchCost = row.Number(16),
                      .buildCostAdd = row.Number(17),
                      .buildCostMultiply = row.Number(18),
                      .rewardAdd = row.Number(19),
                      .rewardMultiply = row.Number(20),
                      .monsterHPAdd = row.Number(21),
                      .monsterHPMultiply = row.Number(22),
                      .boostCostMultiply = row.Number(23),
                      .previewMonsterIDList = PreviewMonsters(row),
                  });
    }
}

void TableParser::ParseData_Buildings(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // Checked before the insert, so that an unknown target stops the parse at its own cell and
        // does not reach the table.
        if (!IsBuffTarget(row.Text(8))) row.Fail(8, fmt::format("\"{}\" is not a buff target", row.Text(8)));
        InsertRow(m_Tables.buildings, row,
                  {
                      .nameTextID = row.Text(1),
                      .actionType = row.Text(2),
                      .spawnDelay = row.Float(3),
                      .hitEffectType = row.Text(4),
                      .damageTextType = row.Text(5),
                      .attackSound = row.Text(6),
                      .projectileHitSound = row.Text(7),
                      .buffTarget = row.Text(8),
                  });
    }
}

void TableParser::ParseData_BuildingOrder(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        CityData& city = CityOf(row);
        // Called only for its check: it throws if the building does not exist, and the record it
        // returns is not needed.
        Parent(m_Tables.buildings, row, 2, "building");
        // The insert comes before the push because it throws when a city lists a building twice,
        // which keeps buildingOrderList free of repeats. Two cities may still list the same
        // building, as each has its own map.
        Insert(city.buildingGradeUpCosts, row, 2, BuildingGradeUpCostData{.first = row.Int(3), .second = row.Int(4)});
        city.buildingOrderList.push_back(row.Text(2));
    }
}

void TableParser::ParseData_BuildingUpgrade(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // Column 0 is not read, so a record is known only by its position: the first row gets
        // index 0, and inserting a row shifts all those below it.
        AppendRow(m_Tables.buildingUpgradeList, {
                                                    .BaseDps = row.Number(1),
                                                    .baseNextUpgradeCoin = row.Number(2),
                                                    .upgradeValue = row.Float(3),
                                                });
    }
}

void TableParser::ParseData_BuildingBoost(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // Creates an empty chain at a building's first boost. The building id is not looked up in
        // the buildings table here.
        RowList<BuildingBoostData>& chain = m_Tables.boostsPerBuilding[row.Text(1)];
        // lastLevel is read from the end of the chain before this boost joins it, so it is the
        // highest level read so far for the building. Rows with levels 10, 25 and 50 get 0, 10 and
        // 25. Stored boosts are not updated afterwards, so this relies on a building's rows coming
        // in rising order of level.
        const auto boost = Share(BuildingBoostData{
            .boostID = row.Text(0),
            .buildingID = row.Text(1),
            .level = row.Int(2),
            .nameTextID = row.Text(3),
            .boostValue = row.Float(4),
            .costFactor = row.Float(5),
            .gradeUp = row.Bool(6),
            .lastLevel = chain.empty() ? 0 : chain.back()->level,
        });
        Insert(m_Tables.boosts, row, 0, boost);
        // Keeps the chain sorted by level, with equal levels in row order. The table and the chain
        // share one record, and a repeated boost id has already thrown above.
        chain.insert(std::ranges::upper_bound(chain, boost->level, {}, &BuildingBoostData::level), boost);
    }
}

void TableParser::ParseData_Units(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        InsertRow(m_Tables.units, row,
                  {
                      .buildingID = row.Text(1),
                      .nameTextID = row.Text(2),
                      .damageRandomPercent = row.Float(3),
                      .moveSpeed = row.Float(4),
                      .attackCount = row.Int(5),
                      .spawnDelay = row.Float(6),
                      .spawnEffectType = row.Text(7),
                      .hitEffectType = row.Text(8),
                      .damageTextType = row.Text(9),
                      .startSound = row.Text(10),
                      .attackSound = row.Text(11),
                      .projectileHitSound = row.Text(12),
                  });
        // Done after InsertRow, which refuses a repeated unit id, so a building does not get the
        // same unit twice.
        Parent(m_Tables.buildings, row, 1, "building").unitIDArray.push_back(row.Text(0));
    }
}

void TableParser::ParseData_Waves(const Sheet& sheet) {
    // Reads columns 2 to 16 at most. A city's waves are numbered by its own rows, even if other
    // cities' rows lie between them, and a row with an empty column 2 still adds an empty wave, so
    // later ones keep their index.
    for (const SheetRow& row : sheet) CityOf(row).wavesList.push_back(row.TextsUpToEmpty(2, k_MaxWaveSize));
}

void TableParser::ParseData_StageBoss(const Sheet& sheet) {
    for (const SheetRow& row : sheet) CityOf(row).bossMonsterIDList.push_back(row.Text(2));
}

void TableParser::ParseData_Torvanax(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        CityData& city = CityOf(row);
        // The two lists run in parallel, one entry in each per row. The multiplier goes first
        // because reading it can throw on a bad number, and then neither list has grown.
        city.torvanaxHpMultiplierList.push_back(row.Double(3));
        city.torvanaxIDList.push_back(row.Text(2));
    }
}

void TableParser::ParseData_StagePowder(const Sheet& sheet) {
    // Keys need to be unique only within a city, as each city has its own map. Only the listed
    // keys get an entry; gaps are not filled in.
    for (const SheetRow& row : sheet) Insert(CityOf(row).stagePowders, row, 2, row.Int(3));
}

void TableParser::ParseData_StageHP(const Sheet& sheet) {
    for (const SheetRow& row : sheet) Insert(CityOf(row).stageHpMultiplies, row, 2, row.Float(3));
}

void TableParser::ParseData_Areas(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // Each cell is checked on its own; this step does not compare rewardMin with rewardMax.
        InsertRow(m_Tables.areas, row,
                  {
                      .nameTextID = row.Text(1),
                      .requiredLevel = row.Int(2),
                      .requiredSettler = row.Int(3),
                      .timeSec = row.Int(4),
                      .rewardMin = row.Int(5),
                      .rewardMax = row.Int(6),
                  });
    }
}
