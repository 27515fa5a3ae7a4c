/*
 * The returned function holds a share of the pack, which keeps the bundle alive as long as the
 * function exists.
 */
#include "game/tables/SheetSource.h"

#include "engine/assets/AssetPack.h"

SheetSource SheetsIn(std::shared_ptr<AssetPack> pack) {
    return [pack = std::move(pack)](const std::string& sheetName) -> std::optional<std::string> {
        const AssetEntry* entry = pack ? pack->FindEntry(TextAsset::k_Kind, sheetName) : nullptr;
        return entry ? std::optional(entry->Read()) : std::nullopt;
    };
}
