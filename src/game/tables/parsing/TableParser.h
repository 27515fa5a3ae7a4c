#pragma once

#include <fmt/format.h>

#include "game/core/GameLanguage.h"
#include "game/tables/GameTables.h"
#include "game/tables/parsing/Sheet.h"

/// Turns the sheets into tables. It is the only code that writes to a row, and only until ParseAll returns.
class TableParser {
public:
    /// Adds every sheet to the tables, parents before the sheets that hang rows onto them. The first fault throws a
    /// SheetError and leaves what was parsed so far.
    static void ParseAll(const SheetSource& source, GameLanguage language, GameTables& tables);
    static Sheet LoadAndParseData(const SheetSource& source, const std::string& assetName);
    /// One language's column of "Text" or of the boot texts.
    static TextTable ParseTexts(const Sheet& sheet, GameLanguage language);
    /// In the order in which they are parsed.
    static std::vector<std::string> SheetNames();

private:
    struct Step {
        const char* sheetName;
        void (TableParser::*parse)(const Sheet&);
    };
    static std::span<const Step> Steps();

    TableParser(GameLanguage language, GameTables& tables) : m_Language(language), m_Tables(tables) {}

    template <class Data>
    static RowPtr<Data> Share(Data data) {
        return std::make_shared<Data>(std::move(data));
    }

    /// Stores a value under the key that a column holds.
    template <class Key, class Value>
    static void Insert(OrderedMap<Key, Value>& map, const SheetRow& row, int keyColumn, Value value) {
        bool isNew = false;
        if constexpr (std::is_same_v<Key, int>) {
            isNew = map.Add(row.Int(keyColumn), std::move(value));
        } else {
            isNew = map.Add(row.Text(keyColumn), std::move(value));
        }
        if (!isNew) row.Fail(keyColumn, fmt::format("the key \"{}\" is given twice", row.Text(keyColumn)));
    }

    /// Stores a record under its row's first cell.
    template <class Data, class Key>
    static void InsertRow(Table<Data, Key>& table, const SheetRow& row, std::type_identity_t<Data> data) {
        Insert(table, row, 0, Share(std::move(data)));
    }

    template <class Data>
    static void AppendRow(RowList<Data>& list, std::type_identity_t<Data> data) {
        list.push_back(Share(std::move(data)));
    }

    /// The record of an earlier sheet that a column names, for filling in. Share made it writable.
    template <class Data>
    static Data& Parent(Table<Data>& table, const SheetRow& row, int column, std::string_view kind) {
        const RowPtr<Data> parent = table.GetOrDefault(row.Text(column));
        if (!parent) row.Fail(column, fmt::format("there is no {} \"{}\"", kind, row.Text(column)));
        return *std::const_pointer_cast<Data>(parent);
    }
    CityData& CityOf(const SheetRow& row) { return Parent(m_Tables.cities, row, 1, "city"); }

    // TableParser.cpp
    void ParseData_Text(const Sheet& sheet);
    void ParseData_Constants(const Sheet& sheet);
    void ParseData_Tutorial(const Sheet& sheet);
    void ParseData_Dialogue(const Sheet& sheet);
    void ParseData_DefeatDialogue(const Sheet& sheet);
    void ParseData_Etc(const Sheet& sheet);
    void ParseData_RateUs(const Sheet& sheet);
    void ParseData_Credit(const Sheet& sheet);

    // TableParserCities.cpp
    void ParseData_Monsters(const Sheet& sheet);
    void ParseData_Cities(const Sheet& sheet);
    void ParseData_Buildings(const Sheet& sheet);
    void ParseData_BuildingOrder(const Sheet& sheet);
    void ParseData_BuildingUpgrade(const Sheet& sheet);
    void ParseData_BuildingBoost(const Sheet& sheet);
    void ParseData_Units(const Sheet& sheet);
    void ParseData_Waves(const Sheet& sheet);
    void ParseData_StageBoss(const Sheet& sheet);
    void ParseData_Torvanax(const Sheet& sheet);
    void ParseData_StagePowder(const Sheet& sheet);
    void ParseData_StageHP(const Sheet& sheet);
    void ParseData_Areas(const Sheet& sheet);

    // TableParserCollections.cpp
    void ParseData_KaijuCardGrades(const Sheet& sheet);
    void ParseData_ActiveSkills(const Sheet& sheet);
    void ParseData_KaijuCards(const Sheet& sheet);
    void ParseData_KaijuCardEvolution(const Sheet& sheet);
    void ParseData_CardLevelExp(const Sheet& sheet);
    void ParseData_Artifacts(const Sheet& sheet);
    void ParseData_Heros(const Sheet& sheet);
    void ParseData_Costumes(const Sheet& sheet);
    void ParseData_Dungeons(const Sheet& sheet);
    void ParseData_DungeonLevel(const Sheet& sheet);

    // TableParserRewards.cpp
    void ParseData_UfoRewards(const Sheet& sheet);
    void ParseData_CardPackReward(const Sheet& sheet);
    void ParseData_CardPack(const Sheet& sheet);
    void ParseData_ShopProduct(const Sheet& sheet);
    void ParseData_Missions(const Sheet& sheet);
    void ParseData_Achievements(const Sheet& sheet);
    void ParseData_LevelRewards(const Sheet& sheet);
    void ParseData_AutoClick(const Sheet& sheet);
    void ParseData_LoginBonus(const Sheet& sheet);
    void ParseData_LoginStamp(const Sheet& sheet);

    GameLanguage m_Language;
    GameTables& m_Tables;
};
