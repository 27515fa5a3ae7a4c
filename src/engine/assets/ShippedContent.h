#pragma once

#include <filesystem>

#include "engine/assets/AssetPack.h"

/// Where the content build left its packs: build/content/, beside the preset's folder that holds the program.
class ShippedContent {
public:
    static std::filesystem::path Folder();
    /// The bundles, and their manifest, which is named like the folder.
    static std::filesystem::path BundleFolder() { return Folder() / "AssetBundles" / "Linux"; }

    // Each throws when the pack has not been built.

    static std::shared_ptr<AssetPack> OpenBuiltIn() { return AssetPack::Open(Folder() / "builtin.zip"); }
    static std::shared_ptr<AssetPack> OpenTestContent() { return AssetPack::Open(Folder() / "test.zip"); }
    static std::shared_ptr<AssetPack> OpenBundle(std::string_view name) {
        return AssetPack::Open(BundleFolder() / name);
    }
};
