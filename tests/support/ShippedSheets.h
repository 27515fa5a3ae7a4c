#pragma once

#include "engine/assets/AssetPack.h"
#include "game/tables/SheetSource.h"

/// The sheets as the content build wrote them. Tests run from the project's root.
inline SheetSource ShippedSheets() {
    return SheetsIn(AssetPack::Open("build/content/AssetBundles/Linux/gamedata"));
}
