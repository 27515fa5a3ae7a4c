/*
 * Loads the tables in stages. Init reads the boot texts, ParseData fills the tables and the
 * dungeon set, and InitData empties the tables and lowers the loaded flag, without which ParseData
 * returns at once.
 */
#include "game/tables/GameData.h"

#include "game/core/RulesHost.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/parsing/TableParser.h"

GameData& GameData::Instance() {
    static GameData instance;
    return instance;
}

void GameData::Init(std::string_view pretextSheet) {
    if (m_IsInitialized) return;
    pretext =
        TableParser::ParseTexts(Sheet(MetaData::k_Resources_Pretext, pretextSheet), RulesHost::Instance().language());
    m_IsInitialized = true;
}

void GameData::InitData() {
    // The cast assigns the GameTables part alone, so pretext and m_IsInitialized survive.
    static_cast<GameTables&>(*this) = {};
    m_IsLoaded = false;
}

void GameData::ParseData(const SheetSource& source) {
    if (m_IsLoaded) return;
    TableParser::ParseAll(source, RulesHost::Instance().language(), *this);
    // The dungeon set is kept outside this object, so ids of an earlier parse must be cleared
    // here.
    Dungeon::ClearDungeonSet();
    for (const auto& [id, dungeon] : dungeons) Dungeon::AddDungeonSet(id, dungeon->cityID);
    m_IsLoaded = true;
}

void GameData::ParseData_TextOnly(const SheetSource& source) {
    const Sheet sheet = TableParser::LoadAndParseData(source, MetaData::k_GameDataAssetName_Text);
    text = TableParser::ParseTexts(sheet, RulesHost::Instance().language());
}

std::string GameData::GetText(std::string_view textID) const {
    std::string value = (text.contains(textID) ? text : pretext).GetOrDefault(textID);
    return value.find("{{") == value.npos ? value : SaveData::Instance().RenderContextString(value);
}
