#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetPack.h"
#include "game/core/GameLanguage.h"

/// A row of a table, as its source file has it.
struct TableRow {
    std::string location;
    std::map<std::string, std::string, std::less<>> cells;

    /// Empty when the file has no such column.
    std::string_view operator[](std::string_view column) const;
};

/// One text in every language.
struct TextRow {
    std::string location;
    std::array<std::string, k_GameLanguageCount> translations;
};

/// All the content: the built packs, and the places in the sources that tables and texts came from.
struct Content {
    /// Throws when the content has not been built.
    static Content Load(const std::filesystem::path& projectFolder);

    /// Empty when there is no such sheet.
    const std::vector<TableRow>& Rows(std::string_view sheet) const;
    /// Mounts these and no others; the last is searched first.
    static void MountOnly(const std::vector<std::shared_ptr<AssetPack>>& packs);
    void MountAll() const;

    std::shared_ptr<AssetPack> builtIn, testOnly;
    std::map<std::string, std::shared_ptr<AssetPack>, std::less<>> bundles;
    std::map<std::string, std::vector<TableRow>, std::less<>> tables;
    std::map<std::string, TextRow, std::less<>> texts;
};
