#pragma once

// Header-only and free of the test framework, because benchmarks and fuzzers use it too.

#include <filesystem>

#include "engine/assets/AssetPack.h"
#include "game/core/MetaData.h"
#include "game/tables/GameData.h"

/// The output of tools/build-content, which lies two folders above the programs of every build.
inline std::filesystem::path BuiltContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "content";
}

/// The sheets that the game ships with.
inline SheetSource ShippedSheets() {
    const auto pack =
        AssetPack::Open(BuiltContentFolder() / "AssetBundles" / "Linux" / MetaData::k_GameDataAssetBundleFileName);
    return [pack](const std::string& name) -> std::optional<std::string> {
        const AssetEntry* entry = pack->FindEntry(TextAsset::k_Kind, name);
        return entry ? std::optional(entry->Read()) : std::nullopt;
    };
}

/// Replaces whatever GameData holds by the shipped tables.
inline void LoadShippedTables() {
    GameData::Instance().InitData();
    GameData::Instance().ParseData(ShippedSheets());
}
