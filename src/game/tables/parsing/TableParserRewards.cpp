/*
 * Fills the tables for rewards, card packs, shop products, missions, achievements and logins. UFO
 * rewards, login bonuses and login stamps are plain lists in sheet order, while the other records
 * go into tables through InsertRow. Where a sheet repeats a group of columns, the group is folded
 * into vectors or a map inside the record. No method here looks up a record of another sheet, so
 * they can run in any order among themselves.
 */
#include "game/tables/parsing/TableParser.h"

void TableParser::ParseData_UfoRewards(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        AppendRow(m_Tables.ufoRewardList, {
                                              .ratio = row.Float(1),
                                              .ads = row.Bool(2),
                                              .rewardValue = row.Int(3),
                                              .rewardSubValue = row.Int(4),
                                          });
    }
}

// Reads a lottery with up to six outcomes. totalChance is taken from its own cell and is not
// compared with the sum of the chances.
void TableParser::ParseData_CardPackReward(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        CardPackRewardData lottery{
            .shopRewardID = row.Text(0),
            .nameTextID = row.Text(1),
            .totalChance = row.Float(2),
            .useProbabilityTable = row.Bool(3),
        };
        // The pairs of chance and reward type start at columns 4, 6, 8, 10, 12 and 14, so the last
        // type is in column 15.
        for (int column = 4; column <= 14; column += 2) {
            // Read before the type is tested, so the chance cell goes through Float even in a pair
            // that is then skipped.
            const float chance = row.Float(column);
            // Skipping the whole pair keeps both vectors equally long, so that chances[i] belongs
            // to rewardTypes[i]. A gap does not end the list: with types only in columns 5 and 9,
            // the chances of columns 4 and 8 end up at indexes 0 and 1.
            if (row.Text(column + 1).empty()) continue;
            lottery.chances.push_back(chance);
            lottery.rewardTypes.push_back(row.Text(column + 1));
        }
        InsertRow(m_Tables.cardPackRewards, row, std::move(lottery));
    }
}

void TableParser::ParseData_CardPack(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        CardPackData pack{.cardPackID = row.Text(0), .nameTextID = row.Text(1), .descriptionTextID = row.Text(2)};
        // Five pairs of lottery ID and number of draws, from columns 3 and 4 up to 11 and 12.
        for (int column = 3; column <= 11; column += 2) {
            const int count = row.Int(column + 1);
            // The ID cell is the key and the cell to its right the value. A pair without an ID is
            // left out, but its count has already been read as a number.
            if (!row.Text(column).empty()) Insert(pack.rewardMap, row, column, count);
        }
        InsertRow(m_Tables.cardPacks, row, std::move(pack));
    }
}

// The sale dates are stored as text. ShopData parses them only when asked for, so a malformed date
// does not show up while the sheet is read.
void TableParser::ParseData_ShopProduct(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        ShopData product{
            .productID = row.Text(0),
            .category = row.Text(1),
            .displayOrder = row.Int(2),
            .nameTextID = row.Text(3),
            .descriptionTextID = row.Text(4),
            .pidAos = row.Text(5),
            .pidIos = row.Text(6),
            .costType = row.Text(7),
            .costValue = row.Float(8),
            .rewardType = row.Text(9),
            .cardPackID = row.Text(10),
            .rodadReward = row.Int(11),
            .rodadBonusReward = row.Int(12),
            .autoClickReward = row.Int(13),
            .cardRewardID = row.Text(14),
            .powderReward = row.Int(15),
            .heroID = row.Text(16),
            .purchaseMax = row.Int(17),
            .monthlyPurchaseMax = row.Int(18),
            .dateLimitStart = row.Text(19),
            .dateLimitEnd = row.Text(20),
            .isValid = row.Bool(21),
        };
        // Products that are not valid never reach the table, so a lookup there does not find them.
        // Their cells have all been read by now, so they still need readable numbers.
        if (product.isValid) InsertRow(m_Tables.shopProducts, row, std::move(product));
    }
}

void TableParser::ParseData_Missions(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        InsertRow(m_Tables.missions, row,
                  {
                      .missionID = row.Text(0),
                      .triggerType = row.Text(1),
                      .triggerValue = row.Int(2),
                      .openTokyoStage = row.Int(3),
                      .rewardType = row.Text(4),
                      .dpsMultiply = row.Float(5),
                      .fixedReward = row.Double(6),
                      .descriptionTextID = row.Text(7),
                      .cityID = row.Text(8),
                  });
    }
}

// Goals and rewards belong together by index: the goal in column 4 is goals[2], and its reward in
// column 9 is rewards[2].
void TableParser::ParseData_Achievements(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        AchievementData achievement{.descriptionTextID = row.Text(1)};
        // Neither loop tests for empty cells, so both vectors always get five entries. The goals
        // are read as 64-bit values, the rewards as int.
        for (int column = 2; column <= 6; ++column) achievement.goals.push_back(row.Int64(column));
        for (int column = 7; column <= 11; ++column) achievement.rewards.push_back(row.Int(column));
        InsertRow(m_Tables.achievements, row, std::move(achievement));
    }
}

// The reward values stay text, unlike the int values of the login tables, so whoever pays them out
// has to convert them.
void TableParser::ParseData_LevelRewards(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        InsertRow(m_Tables.levelRewards, row,
                  {
                      .level = row.Int(0),
                      .firstRewardType = row.Text(1),
                      .firstRewardValue = row.Text(2),
                      .defaultRewardType = row.Text(3),
                      .defaultRewardValue = row.Text(4),
                      .supportingMoneyRate = row.Float(5),
                  });
    }
}

void TableParser::ParseData_AutoClick(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        InsertRow(m_Tables.autoClicks, row,
                  {
                      .level = row.Int(0),
                      .expToLevelUp = row.Int(1),
                      .durationSec = row.Float(2),
                  });
    }
}

// The order column is only stored. The list keeps the order of the sheet, so code that needs the
// slots by order has to sort them.
void TableParser::ParseData_LoginBonus(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        AppendRow(m_Tables.loginBonusList, {
                                               .rewardType = row.Text(1),
                                               .rewardValue = row.Int(2),
                                               .chance = row.Float(3),
                                               .order = row.Int(4),
                                           });
    }
}

// The position in the list comes from the row and not from day, so index and day match only as far
// as the sheet lists the days in sequence.
void TableParser::ParseData_LoginStamp(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        AppendRow(m_Tables.loginStampList, {
                                               .day = row.Int(0),
                                               .rewardType = row.Text(1),
                                               .rewardValue = row.Int(2),
                                               .nameTextID = row.Text(3),
                                           });
    }
}
