/*
 * Passes sheets from the loaded game data bundle to `GameData`, which asks for them by name
 * through `ReadSheet`. The bundle must be loaded before a parse and is gone after it, so each
 * later parse needs a new load, as the text reload does.
 */
#include "game/app/bundles/TableLoader.h"

#include "engine/core/Log.h"
#include "game/app/GameBase.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/tables/GameData.h"

namespace {
// A missing sheet gives no value rather than an empty text, so the parser can tell the two apart.
std::optional<std::string> ReadSheet(std::string_view name) {
    const auto sheet = AssetBundleLoader::LoadAsset<TextAsset>(MetaData::k_GameDataAssetBundleFileName, name);
    return sheet ? std::optional(sheet->text) : std::nullopt;
}

bool ParseAndUnload(void (GameData::*parse)(const SheetSource&)) {
    bool parsed = true;
    try {
        (GameData::Instance().*parse)(ReadSheet);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        parsed = false;
    }
    // Reached after a failed parse too, because the catch above only records the failure.
    AssetBundleLoader::UnloadLoadedAssetbundle(MetaData::k_GameDataAssetBundleFileName);
    return parsed;
}
}  // namespace

void TableLoader::ParseBootTexts() {
    GameData::Instance().Init(Assets::Get<TextAsset>("Pretext")->text);
}

bool TableLoader::ParseData() {
    return ParseAndUnload(&GameData::ParseData);
}

void TableLoader::ReloadText(Callback onComplete) {
    GameBase::Instance().StartRoutine(ReloadTextCoro(std::move(onComplete)));
}

Routine TableLoader::ReloadTextCoro(Callback onComplete) {
    co_await AssetBundleLoader::LoadAssetBundle(MetaData::k_GameDataAssetBundleFileName);
    // The result is dropped on purpose of the contract: the callback below runs whether or not the
    // texts could be read.
    ParseAndUnload(&GameData::ParseData_TextOnly);
    onComplete();
}
