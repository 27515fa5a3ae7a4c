#pragma once

#include <string>
#include <string_view>

#include "game/core/MetaData.h"
#include "game/tables/GameTables.h"
#include "game/tables/SheetSource.h"

/// The game's read-only tables and its texts in the current language. It lives for the whole run.
///
///     GameData::Instance().cities.at(id)->nameTextID        // a missing id throws, naming it
///     GameData::Instance().boosts.GetOrDefault(id)          // a missing id gives null
///     GameData::ConstantInt(MetaData::k_ConstantID_StageMax)
///
/// Where the sheets come from is the caller's business: the game fetches a bundle, a test hands in strings.
class GameData : public GameTables {
public:
    /// The few texts that are needed before the sheets arrive. They keep the language of start-up.
    TextTable pretext;

    static GameData& Instance();

    /// A value of the "Constants" sheet. A missing key throws.
    static double Constant(std::string_view key) { return Instance().constants.at(key); }
    static float ConstantFloat(std::string_view key) { return static_cast<float>(Constant(key)); }
    static int ConstantInt(std::string_view key) { return static_cast<int>(Constant(key)); }

    /// Reads the boot texts, once per run.
    void Init(std::string_view pretextSheet);
    /// Empties every table but the boot texts.
    void InitData();
    /// Parses all sheets, unless that is done already. After a SheetError, start again with InitData.
    void ParseData(const SheetSource& source);
    /// Reads the "Text" sheet again in the current language. On a SheetError the old texts stay.
    void ParseData_TextOnly(const SheetSource& source);
    bool isInitialized() const { return m_IsInitialized; }
    bool isLoaded() const { return m_IsLoaded; }

    /// The text with its {{placeholders}} filled, or the empty text for an unknown id.
    std::string GetText(std::string_view textID) const;

    /// The building's first boost when currentBoostID is empty; the empty text after its last.
    std::string GetNextBoostID(std::string_view buildingID, std::string_view currentBoostID) const;
    /// The coin price in the current city.
    NumberSet GetNextBoostCost(int buildingIndex, const BuildingBoostData& nextBoost) const;
    std::string GetBuildingGradeName(std::string_view buildingID, int grade) const;
    /// The empty text for a building without units.
    std::string GetGradeUnitID(std::string_view buildingID, int grade) const;
    /// What goes in front of a skill's line, with its trailing blank.
    std::string GetSkillTargetText(std::string_view effectType, std::string_view applyTarget) const;
    std::string GetSkillEffectText(std::string_view effectType, float value) const;
    std::string GetRankText(int value) const;
    /// Whether some dungeon is open on the local day of that instant.
    bool ExistOpenedDungeon(DateTime utcNow) const;
    /// Whether the rich-text tags pair up; when they do not, reason says why.
    static bool ValidateTag(std::string_view input, std::string& reason);

private:
    bool m_IsInitialized = false;
    bool m_IsLoaded = false;
};
