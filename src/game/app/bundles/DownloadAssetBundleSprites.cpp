/*
 * Treats a fixed list of sprite bundles as one group that is loaded, searched and unloaded
 * together, while `AssetBundleLoader` holds the packs themselves.
 */
#include "game/app/bundles/DownloadAssetBundleSprites.h"

#include "game/app/bundles/AssetBundleLoader.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(DownloadAssetBundleSprites)

namespace {
constexpr std::array k_AssetBundleFileNameArray{
    MetaData::k_CollectionDetailsAssetBundleFileName, MetaData::k_CardsAssetBundleFileName,
    MetaData::k_ArtifactsAssetBundleFileName,         MetaData::k_FourStarCardEffectsAssetBundleFileName,
    MetaData::k_MonsterIconsAssetBundleFileName,      MetaData::k_HeroIconsAssetBundleFileName,
    MetaData::k_AssetBundle_MovieDungeonSprites};
}

Routine DownloadAssetBundleSprites::DownloadCachedSprites() {
    for (const char* name : k_AssetBundleFileNameArray) {
        // Bundles load one after another, each awaited before the next. One that is not cached is
        // skipped, so a lookup in it gives null until something else loads it.
        if (AssetBundleLoader::IsCached(name)) co_await AssetBundleLoader::LoadAssetBundle(name);
    }
}

SpritePtr DownloadAssetBundleSprites::GetSprite(std::string_view assetBundleName, std::string_view name) {
    // A bundle outside the list gives null even when it is loaded.
    if (std::ranges::count(k_AssetBundleFileNameArray, assetBundleName) == 0) return nullptr;
    return AssetBundleLoader::LoadAsset<Sprite>(assetBundleName, name);
}

void DownloadAssetBundleSprites::OnDisabled() {
    for (const char* name : k_AssetBundleFileNameArray) AssetBundleLoader::UnloadLoadedAssetbundle(name);
}
