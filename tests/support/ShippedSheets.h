#pragma once

// Header-only and free of the test framework, because benchmarks and fuzzers use it too.

#include "engine/assets/ShippedContent.h"
#include "game/core/MetaData.h"
#include "game/tables/GameData.h"

/// The sheets as the content build wrote them.
inline SheetSource ShippedSheets() {
    return SheetsIn(ShippedContent::OpenBundle(MetaData::k_GameDataAssetBundleFileName));
}

/// Replaces whatever GameData holds by the shipped tables.
inline void LoadShippedTables() {
    GameData::Instance().InitData();
    GameData::Instance().ParseData(ShippedSheets());
}
