#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/scene/Handler.h"
#include "engine/scene/Routine.h"
#include "services/content/BundleManifest.h"

/// Gets every downloadable asset. It guarantees that
/// - a load ends on a later frame, even when the bundle is loaded already;
/// - only names that the manifest lists are fetched, and only bytes that match its hash are used;
/// - markup can name a bundle's assets for as long as the bundle is loaded.
class AssetBundleLoader {
public:
    /// The progress of the current download pass.
    static inline int downloadedCount = 0;
    static inline int totalDownloadCount = 0;

    /// Forgets the manifest and the download list; loaded bundles stay.
    static void Init();
    /// When the endpoint's cannot be had, falls back to the saved one or shows the network error.
    static Routine DownloadManifest(bool isStreamingAsset);
    static bool isManifestLoaded() { return m_AssetBundleManifest || m_DownloadedManifestHash; }
    /// The last pass or seeding found too little room for its bundles on the disk.
    static bool isShortOfSpace() { return m_IsShortOfSpace; }
    static const std::string& baseDownloadingUrl() { return m_BaseDownloadingUrl; }

    /// Copies the shipped bundles that the first minutes need into the cache. When the disk has no room for them,
    /// copies none and tells the player, whose way leads back to the title.
    static Routine LoadStreamingAssetBundleForCache();
    static Routine DownloadGameData();
    static Routine DownloadDialogueSoundData();
    /// One pass over the bundles that are still missing; `GameBase` runs it. In the foreground a disk without room for
    /// them ends it with a notice that leads back to the title; in the background it waits for room.
    static Routine DownLoadAssetBundles(Callback downloadFinished);
    static bool IsAssetBundleDownProgressing() { return !m_AssetDownloadList.empty(); }

    /// A failure shows only in that the bundle's assets are then absent.
    static Routine LoadAssetBundle(std::string assetBundleName, bool loadFromStreamingAsset = false);
    static bool IsLoaded(std::string_view assetBundleName) { return m_LoadedAssetBundles.contains(assetBundleName); }
    /// In the order of their names.
    static std::vector<std::string> LoadedNames();
    /// Assets that are still in use live on until their last user lets go.
    static void UnloadLoadedAssetbundle(std::string_view assetBundleName);
    static void UnloadAllLoadedAssetBundle();

    /// Null when the bundle is not loaded or has no such asset.
    template <class T>
    static Asset<T> LoadAsset(std::string_view assetBundleName, std::string_view assetName) {
        const auto bundle = m_LoadedAssetBundles.find(assetBundleName);
        return bundle == m_LoadedAssetBundles.end() ? nullptr : bundle->second->Find<T>(assetName);
    }

    /// Every asset of that kind in the bundle, by name; empty when it is not loaded.
    template <class T>
    static std::vector<Asset<T>> LoadAssetWithSubAssets(std::string_view assetBundleName) {
        std::vector<Asset<T>> assets;
        if (const auto bundle = m_LoadedAssetBundles.find(assetBundleName); bundle != m_LoadedAssetBundles.end()) {
            for (const AssetEntry* entry : bundle->second->Entries(T::k_Kind)) {
                assets.push_back(bundle->second->Find<T>(entry->name));
            }
        }
        return assets;
    }

    static bool IsCached(std::string_view assetBundleName);
    static void RemoveOldCaches();
    /// Empty for a name that the manifest lacks.
    static std::string GetAssetBundleHash(std::string_view assetBundleName);

    /// The voices of the current language.
    static std::string currentDialogueBundleName();
    /// Whether the name is that of one of the seven languages' voices; "dialog_extra" is an ordinary bundle.
    static bool isDialogueAssetBundle(std::string_view name);

    /// The notice that a fetch failed; however it closes, it leads back to the title.
    static void ShowNetworkError();
    /// The same for the last bundle that failed, which says so when its bytes came but did not match its hash.
    static void ShowDownloadError();

private:
    static constexpr std::string_view prefix = "dialog_";

    static const BundleManifest& HeldManifest();
    static void SaveManifestHashInfo();
    static bool LoadManifestHashInfo();
    static void MakeDownloadList();
    static std::vector<std::string> GetEmbededAssetBundleList(std::string_view fileName);
    static Routine DownloadAhead(std::string assetBundleName);
    /// Room for these bundles and the save beside them.
    static bool HasRoomFor(const std::vector<std::string>& names, bool tellsPlayer = true);
    static bool Open(const std::string& assetBundleName, const std::filesystem::path& file);

    static inline std::string m_BaseDownloadingUrl;
    static inline std::string m_StreamingAssetUrl;
    static inline std::optional<BundleManifest> m_AssetBundleManifest;
    static inline std::optional<BundleManifest> m_DownloadedManifestHash;
    static inline std::vector<std::string> m_AssetDownloadList;
    static inline std::map<std::string, std::shared_ptr<AssetPack>, std::less<>> m_LoadedAssetBundles;
    static inline bool m_AssetDownloadFail = false;
    static inline bool m_AssetDownloadSpoilt = false;
    static inline bool m_IsShortOfSpace = false;
};
