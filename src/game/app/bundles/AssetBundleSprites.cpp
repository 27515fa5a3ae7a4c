/*
 * Ties one sprite bundle to a component's life: the load goes through `AssetBundleLoader`, lookups
 * read the loaded pack and give null before it is there, and disabling the component unloads it.
 */
#include "game/app/bundles/AssetBundleSprites.h"

#include "game/app/bundles/AssetBundleLoader.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(AssetBundleSprites)

Routine AssetBundleSprites::DownloadSprites() {
    return AssetBundleLoader::LoadAssetBundle(MetaData::k_SpritesAssetBundleFileName);
}

SpritePtr AssetBundleSprites::GetSprite(std::string_view name) {
    return AssetBundleLoader::LoadAsset<Sprite>(MetaData::k_SpritesAssetBundleFileName, name);
}

void AssetBundleSprites::OnDisabled() {
    AssetBundleLoader::UnloadLoadedAssetbundle(MetaData::k_SpritesAssetBundleFileName);
}
