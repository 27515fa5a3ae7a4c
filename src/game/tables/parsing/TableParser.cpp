/*
 * Runs the sheets through one parser in a fixed order and fills the tables with shared records.
 * Steps pairs each sheet name with the method that reads it; ParseAll loads a sheet, hands it to
 * that method and moves on to the next. The methods all write to the same GameTables, so a later
 * sheet can look up and extend what an earlier one stored. The sheets read here either become
 * keyed tables, where a repeated key throws, or plain lists in row order.
 */
#include "game/tables/parsing/TableParser.h"

#include <limits>

#include "game/core/MetaData.h"

std::span<const TableParser::Step> TableParser::Steps() {
    // The order matters: Cities and Buildings must come before the sheets that look up their rows,
    // such as BuildingOrder, Units and Waves, or Parent would find nothing and throw. A new sheet
    // that extends another one's rows belongs below it. The array is static because the returned
    // span only points at it.
    static constexpr Step k_Steps[] = {
        {MetaData::k_GameDataAssetName_Text, &TableParser::ParseData_Text},
        {MetaData::k_GameDataAssetName_Monsters, &TableParser::ParseData_Monsters},
        {MetaData::k_GameDataAssetName_Cities, &TableParser::ParseData_Cities},
        {MetaData::k_GameDataAssetName_Buildings, &TableParser::ParseData_Buildings},
        {MetaData::k_GameDataAssetName_BuildingOrder, &TableParser::ParseData_BuildingOrder},
        {MetaData::k_GameDataAssetName_BuildingUpgrade, &TableParser::ParseData_BuildingUpgrade},
        {MetaData::k_GameDataAssetName_BuildingBoost, &TableParser::ParseData_BuildingBoost},
        {MetaData::k_GameDataAssetName_Units, &TableParser::ParseData_Units},
        {MetaData::k_GameDataAssetName_Waves, &TableParser::ParseData_Waves},
        {MetaData::k_GameDataAssetName_StageBoss, &TableParser::ParseData_StageBoss},
        {MetaData::k_GameDataAssetName_Torvanax, &TableParser::ParseData_Torvanax},
        {MetaData::k_GameDataAssetName_StagePowder, &TableParser::ParseData_StagePowder},
        {MetaData::k_GameDataAssetName_StageHP, &TableParser::ParseData_StageHP},
        {MetaData::k_GameDataAssetName_Tutorial, &TableParser::ParseData_Tutorial},
        {MetaData::k_GameDataAssetName_Dialogue, &TableParser::ParseData_Dialogue},
        {MetaData::k_GameDataAssetName_DefeatDialogue, &TableParser::ParseData_DefeatDialogue},
        {MetaData::k_GameDataAssetName_UFO, &TableParser::ParseData_UfoRewards},
        {MetaData::k_GameDataAssetName_Constants, &TableParser::ParseData_Constants},
        {MetaData::k_GameDataAssetName_CardPackReward, &TableParser::ParseData_CardPackReward},
        {MetaData::k_GameDataAssetName_CardPack, &TableParser::ParseData_CardPack},
        {MetaData::k_GameDataAssetName_Shop, &TableParser::ParseData_ShopProduct},
        {MetaData::k_GameDataAssetName_Etc, &TableParser::ParseData_Etc},
        {MetaData::k_GameDataAssetName_KaijuCardGrades, &TableParser::ParseData_KaijuCardGrades},
        {MetaData::k_GameDataAssetName_ActiveSkills, &TableParser::ParseData_ActiveSkills},
        {MetaData::k_GameDataAssetName_KaijuCards, &TableParser::ParseData_KaijuCards},
        {MetaData::k_GameDataAssetName_KaijuCardEvolution, &TableParser::ParseData_KaijuCardEvolution},
        {MetaData::k_GameDataAssetName_CardLevelExp, &TableParser::ParseData_CardLevelExp},
        {MetaData::k_GameDataAssetName_Artifacts, &TableParser::ParseData_Artifacts},
        {MetaData::k_GameDataAssetName_Missions, &TableParser::ParseData_Missions},
        {MetaData::k_GameDataAssetName_Achievements, &TableParser::ParseData_Achievements},
        {MetaData::k_GameDataAssetName_Areas, &TableParser::ParseData_Areas},
        {MetaData::k_GameDataAssetName_LevelRewards, &TableParser::ParseData_LevelRewards},
        {MetaData::k_GameDataAssetName_AutoClick, &TableParser::ParseData_AutoClick},
        {MetaData::k_GameDataAssetName_RateUs, &TableParser::ParseData_RateUs},
        {MetaData::k_GameDataAssetName_LoginBonus, &TableParser::ParseData_LoginBonus},
        {MetaData::k_GameDataAssetName_LoginStamp, &TableParser::ParseData_LoginStamp},
        {MetaData::k_GameDataAssetName_Heros, &TableParser::ParseData_Heros},
        {MetaData::k_GameDataAssetName_Credit, &TableParser::ParseData_Credit},
        {MetaData::k_GameDataAssetName_Dungeons, &TableParser::ParseData_Dungeons},
        {MetaData::k_GameDataAssetName_Costumes, &TableParser::ParseData_Costumes},
        {MetaData::k_GameDataAssetName_DungeonLevel, &TableParser::ParseData_DungeonLevel},
    };
    return k_Steps;
}

std::vector<std::string> TableParser::SheetNames() {
    std::vector<std::string> names;
    // Taken from the same list that ParseAll walks, so a sheet added there shows up here without
    // further work.
    for (const Step& step : Steps()) names.emplace_back(step.sheetName);
    return names;
}

void TableParser::ParseAll(const SheetSource& source, GameLanguage language, GameTables& tables) {
    TableParser parser(language, tables);
    // The sheet is a temporary that is gone once its step ends, so a parse method must not leave
    // references to its rows or cells in the tables. Nothing is cleared beforehand: a second run
    // into the same tables would meet its own keys as duplicates and throw.
    for (const Step& step : Steps()) (parser.*step.parse)(LoadAndParseData(source, step.sheetName));
}

Sheet TableParser::LoadAndParseData(const SheetSource& source, const std::string& assetName) {
    const std::optional<std::string> data = source(assetName);
    if (!data) throw SheetError(fmt::format("Sheet \"{}\" is missing", assetName));
    // The braces build the sheet directly in the caller's object. It can be neither copied nor
    // moved, and its rows hold a reference to it that has to stay valid.
    return {assetName, *data};
}

TextTable TableParser::ParseTexts(const Sheet& sheet, GameLanguage language) {
    TextTable texts;
    // Column 0 holds the key and the languages follow in the order of the enum's values, so value
    // 0 reads column 1 and value 2 reads column 3. Reordering the enum or the columns alone would
    // load the wrong language. A row too short for the language still gets its key, with an empty
    // text.
    for (const SheetRow& row : sheet) Insert(texts, row, 0, row.Text(1 + static_cast<int>(language)));
    return texts;
}

void TableParser::ParseData_Text(const Sheet& sheet) {
    m_Tables.text = ParseTexts(sheet, m_Language);
}

void TableParser::ParseData_Constants(const Sheet& sheet) {
    // Each constant is a double, whatever its use; an empty or non-numeric cell throws.
    for (const SheetRow& row : sheet) Insert(m_Tables.constants, row, 0, row.Double(1));
}

void TableParser::ParseData_Tutorial(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // The braces need no type name because InsertRow takes the record type from the table. The
        // cells are read in the order written, before anything is stored, so a bad cell leaves no
        // half-filled record behind. Text cells such as param0 may be empty, but number and flag
        // cells may not.
        InsertRow(m_Tables.tutorials, row,
                  {
                      .tutorialID = row.Text(0),
                      .nextTutorialID = row.Text(1),
                      .triggerKey = row.Text(2),
                      .triggerValue = row.Number(3),
                      .actionType = row.Text(4),
                      .afterDelay = row.Float(5),
                      .param0 = row.Text(6),
                      .param1 = row.Text(7),
                      .param2 = row.Text(8),
                      .save = row.Bool(9),
                  });
    }
}

void TableParser::ParseData_Dialogue(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // The first cell serves twice, as the table key and as dialogueID, so the two agree.
        InsertRow(m_Tables.dialogues, row,
                  {
                      .dialogueID = row.Text(0),
                      .nextDialogueID = row.Text(1),
                      .dialogueType = row.Text(2),
                      .textID = row.Text(3),
                      .talkerImage = row.Text(4),
                      .talkerNameTextID = row.Text(5),
                      .forceDialogueSec = row.Float(6),
                      .autoCloseSec = row.Float(7),
                      .useTimePause = row.Bool(8),
                      .speed = row.Float(9),
                  });
    }
}

void TableParser::ParseData_DefeatDialogue(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // An endStage of 0 means no upper end and is stored as the largest int, so code can
        // compare against it without a special case: 0 becomes 2147483647, while 120 stays 120.
        // The records form a list, so one city may have several rows.
        AppendRow(m_Tables.defeatDialogueList,
                  {
                      .cityID = row.Text(1),
                      .startStage = row.Int(2),
                      .endStage = row.Int(3) == 0 ? std::numeric_limits<int>::max() : row.Int(3),
                      .defeatCount = row.Int(4),
                      .dialogueID = row.Text(5),
                  });
    }
}

void TableParser::ParseData_Etc(const Sheet& sheet) {
    // These rows are found by position, not by the name in their first cell, so inserting or
    // moving a row in the sheet changes what each field receives. Fewer than three rows throw, and
    // further rows are not read. A cell of "0,6" in the third row gives Sunday and Saturday.
    m_Tables.etc = {
        .androidAppUrl = sheet.row(0).Text(1),
        .appleId = sheet.row(1).Text(1),
        .specialStageDaysOfWeek = sheet.row(2).Days(1),
    };
}

void TableParser::ParseData_RateUs(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // Column 0 is not stored; it only helps Fail to point out the row.
        AppendRow(m_Tables.rateUsList, {
                                           .cityID = row.Text(1),
                                           .stage = row.Int(2),
                                       });
    }
}

void TableParser::ParseData_Credit(const Sheet& sheet) {
    for (const SheetRow& row : sheet) {
        // A list keeps the sheet's order and lets a role appear in several rows, which a table
        // keyed by the first cell would refuse.
        AppendRow(m_Tables.creditList, {
                                           .role = row.Text(0),
                                           .name = row.Text(1),
                                       });
    }
}
