/*
 * Fetches asset bundles from the content host or the shipped content, mounts them, and keeps its
 * state in static members. DownloadManifest comes first: it settles the two addresses and the
 * manifest, and for the host it also lists the bundles that still have to be fetched.
 * DownLoadAssetBundles works through a copy of that list. LoadAssetBundle returns no result, so
 * callers read the failure flags after it. When no manifest arrives, the names and hashes saved
 * from an earlier one can stand in.
 */
#include "game/app/bundles/AssetBundleLoader.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/os/Device.h"
#include "engine/scene/World.h"
#include "game/app/BuildUtils.h"
#include "game/app/FileIO.h"
#include "game/app/GameBase.h"
#include "game/app/NativeManager.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/text/LanguageUtils.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/content/BundleCache.h"
#include "services/content/ContentDelivery.h"

namespace {
constexpr double k_RetrySeconds = 2;

/// Where a service leaves its answer for a routine, which may be gone by the time it comes.
template <class Value>
class Answer {
public:
    // The lambda holds its own share of the box, so a late answer can be written after this object
    // is destroyed.
    auto Receiver() const {
        return [box = m_Box](Value value) { *box = std::move(value); };
    }

    Wait Arrival() const {
        return Until([box = m_Box] { return box->has_value(); });
    }

    // Call it once, after Arrival: before that the box is empty, and afterwards the value has been
    // moved out.
    Value Take() const { return std::move(**m_Box); }

private:
    std::shared_ptr<std::optional<Value>> m_Box = std::make_shared<std::optional<Value>>();
};
}  // namespace

void AssetBundleLoader::Init() {
    m_AssetBundleManifest.reset();
    m_DownloadedManifestHash.reset();
    m_AssetDownloadList.clear();
    downloadedCount = totalDownloadCount = 0;
    m_AssetDownloadFail = false;
    m_AssetDownloadSpoilt = false;
    m_IsShortOfSpace = false;
}

Routine AssetBundleLoader::DownloadManifest(bool isStreamingAsset) {
    if (isStreamingAsset && isManifestLoaded()) co_return;
    ContentDelivery& delivery = *Services::Instance().content;
    m_BaseDownloadingUrl = delivery.EndpointUrl(BuildUtils::GetVersionInfoString());
    m_StreamingAssetUrl = delivery.shippedUrl();

    // Two optionals lie inside each other here: the box tells whether an answer has come, and the
    // value in it whether there is a manifest.
    const Answer<std::optional<BundleManifest>> answer;
    delivery.FetchManifest(isStreamingAsset ? m_StreamingAssetUrl : m_BaseDownloadingUrl, answer.Receiver());
    co_await answer.Arrival();

    if (auto manifest = answer.Take()) {
        m_AssetBundleManifest = std::move(manifest);
        // The shipped manifest is neither saved nor turned into a download list; both are for the
        // host's.
        if (isStreamingAsset) co_return;
        SaveManifestHashInfo();
    } else if (BuildUtils::IsAppUpdated() || !LoadManifestHashInfo()) {
        // Reached without a manifest when the app was updated, which rules out the saved hashes,
        // or when no usable ones were saved. No download list is made then.
        ShowNetworkError();
        co_return;
    }
    MakeDownloadList();
}

const BundleManifest& AssetBundleLoader::HeldManifest() {
    static const BundleManifest none;
    // A fetched manifest goes before the saved one. With neither, an empty one is returned, so
    // lookups and loops need no null check.
    return m_AssetBundleManifest ? *m_AssetBundleManifest : m_DownloadedManifestHash ? *m_DownloadedManifestHash : none;
}

void AssetBundleLoader::SaveManifestHashInfo() {
    AssetBundleManifestHashInfo info;
    for (const BundleManifest::Entry& entry : HeldManifest().entries) {
        info.nameArray.push_back(entry.name);
        info.hashArray.push_back(entry.hash);
    }
    FileIO::Save(info, MetaData::k_AssetBundleManifestFileName);
}

bool AssetBundleLoader::LoadManifestHashInfo() {
    const auto info = FileIO::Load<AssetBundleManifestHashInfo>(MetaData::k_AssetBundleManifestFileName);
    // The arrays are paired by index, so with unequal lengths the loop could read past the end of
    // the shorter one.
    if (!info || info->nameArray.size() != info->hashArray.size()) return false;
    BundleManifest& saved = m_DownloadedManifestHash.emplace();
    for (size_t index = 0; index < info->nameArray.size(); ++index) {
        // Only name and hash were saved, so an entry rebuilt here has no stored size.
        saved.entries.push_back({info->nameArray[index], info->hashArray[index]});
    }
    return true;
}

void AssetBundleLoader::MakeDownloadList() {
    m_AssetDownloadList.clear();
    for (const std::string& name : HeldManifest().entries | std::views::transform(&BundleManifest::Entry::name)) {
        // Of the dialogue bundles only the one for the current language is wanted; the others are
        // left out even when they are not cached.
        const bool isOtherVoice = isDialogueAssetBundle(name) && name != currentDialogueBundleName();
        if (!isOtherVoice && !IsCached(name)) m_AssetDownloadList.push_back(name);
    }
}

// Names are lowered to match the manifest's lookup keys, and a list that does not exist gives no
// names.
std::vector<std::string> AssetBundleLoader::GetEmbededAssetBundleList(std::string_view fileName) {
    std::vector<std::string> names;
    if (const auto list = Assets::Find<TextAsset>(MetaData::k_ListEmbededAssetBundlePath + std::string(fileName))) {
        for (const std::string_view line : SplitWords(list->text, "\n")) names.push_back(ToLower(line));
    }
    return names;
}

Routine AssetBundleLoader::LoadStreamingAssetBundleForCache() {
    if (!isManifestLoaded()) co_return;
    std::vector<std::string> names{MetaData::k_GameDataAssetBundleFileName, MetaData::k_SpritesAssetBundleFileName,
                                   MetaData::k_BgmAssetBundleFileName};
    for (const char* list : {"Monsters", "Units", "Waves"}) {
        std::ranges::move(GetEmbededAssetBundleList(list), std::back_inserter(names));
    }
    // Runs before the space check, so bundles already in the cache do not count towards the room
    // needed.
    std::erase_if(names, &IsCached);
    if (!HasRoomFor(names)) co_return;
    for (const std::string& name : names) co_await LoadAssetBundle(name, true);
}

bool AssetBundleLoader::HasRoomFor(const std::vector<std::string>& names, bool tellsPlayer) {
    // Starts from the save's minimum, so that a save still fits after the download. The value is
    // widened before the shift from megabytes to bytes, since 2048 << 20 would overflow a 32-bit
    // int.
    std::uint64_t needed = std::uint64_t{MetaData::k_AvailableMinSpace_Save} << 20;
    for (const std::string& name : names) needed += static_cast<std::uint64_t>(HeldManifest().EntryOf(name).size);
    m_IsShortOfSpace = Device::FreeBytes(Services::Instance().dataFolder) < needed;
    if (m_IsShortOfSpace && tellsPlayer) NativeManager::ShowNotEnoughSpace(&GameBase::RestartGame);
    return !m_IsShortOfSpace;
}

Routine AssetBundleLoader::DownloadGameData() {
    return DownloadAhead(MetaData::k_GameDataAssetBundleFileName);
}

Routine AssetBundleLoader::DownloadDialogueSoundData() {
    return DownloadAhead(currentDialogueBundleName());
}

// Loads one bundle before the main pass and takes it off the list, so that a pass started later
// neither counts nor fetches it. Success or failure shows only in m_AssetDownloadFail.
Routine AssetBundleLoader::DownloadAhead(std::string assetBundleName) {
    co_await LoadAssetBundle(assetBundleName);
    std::erase(m_AssetDownloadList, assetBundleName);
}

Routine AssetBundleLoader::DownLoadAssetBundles(Callback downloadFinished) {
    // A copy, because the member can be rebuilt or cleared while this routine waits, and the index
    // below must stay valid.
    const std::vector<std::string> names = m_AssetDownloadList;
    totalDownloadCount = static_cast<int>(names.size());
    downloadedCount = 0;
    const bool isForeground = SaveData::hasInstance() && Save().forceAssetBundleDown();
    // In the background the pass waits for room, as it keeps trying a host that cannot be reached; play goes on.
    while (!isForeground && !HasRoomFor(names, false)) co_await Seconds(k_RetrySeconds);
    // A foreground pass without room ends here, and downloadFinished is not called.
    if (isForeground && !HasRoomFor(names)) co_return;
    while (downloadedCount < totalDownloadCount) {
        co_await LoadAssetBundle(names[downloadedCount]);
        if (!m_AssetDownloadFail) {
            ++downloadedCount;
        } else if (isForeground) {
            ShowDownloadError();
            co_return;
        } else {
            co_await Seconds(k_RetrySeconds);
            // The background pass starts over from the first bundle. If the third of five fails,
            // the count goes from 2 to 0 and the first two are requested again; Open finds them
            // mounted and accepts them at once.
            downloadedCount = 0;
        }
    }
    // An empty list skips the loop and comes straight here, so the callback still runs.
    downloadFinished();
    m_AssetDownloadList.clear();
    // Only a complete pass gets this far; the early returns leave the build number as it was.
    BuildUtils::UpdatePlayBuildNumber();
}

// The name is taken by value because the routine outlives the call that starts it, and a reference
// to a temporary would dangle across the wait.
Routine AssetBundleLoader::LoadAssetBundle(std::string assetBundleName, bool loadFromStreamingAsset) {
    const Answer<ContentDelivery::FetchedBundle> answer;
    Services::Instance().content->FetchBundle(loadFromStreamingAsset ? m_StreamingAssetUrl : m_BaseDownloadingUrl,
                                              HeldManifest().EntryOf(assetBundleName), answer.Receiver());
    co_await answer.Arrival();

    if (const auto fetched = answer.Take(); fetched.file && Open(assetBundleName, *fetched.file)) {
        m_AssetDownloadFail = false;
    } else if (!loadFromStreamingAsset) {
        // Set only for the host's bundles. A shipped bundle that fails leaves both flags as they
        // were.
        m_AssetDownloadFail = true;
        m_AssetDownloadSpoilt = fetched.isSpoilt;
    }
}

bool AssetBundleLoader::Open(const std::string& assetBundleName, const std::filesystem::path& file) {
    // The map keeps one pack for each name, so a second mount would replace the entry needed to
    // unmount the first.
    if (IsLoaded(assetBundleName)) return true;
    try {
        // A file that cannot be opened throws before the mount, so nothing is left mounted or
        // recorded for it.
        const std::shared_ptr<AssetPack> bundle = AssetPack::Open(file);
        Assets::Mount(bundle);
        m_LoadedAssetBundles[assetBundleName] = bundle;
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
        return false;
    }
}

std::vector<std::string> AssetBundleLoader::LoadedNames() {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : m_LoadedAssetBundles) names.push_back(name);
    return names;
}

void AssetBundleLoader::UnloadLoadedAssetbundle(std::string_view assetBundleName) {
    const auto bundle = m_LoadedAssetBundles.find(assetBundleName);
    if (bundle == m_LoadedAssetBundles.end()) return;
    // The unmount needs the pack held by the entry, so it comes before the erase.
    Assets::Unmount(bundle->second);
    m_LoadedAssetBundles.erase(bundle);
}

void AssetBundleLoader::UnloadAllLoadedAssetBundle() {
    // Also those that are not cached at their present hash: they are an older version, and must be fetched anew.
    for (const auto& [name, bundle] : std::exchange(m_LoadedAssetBundles, {})) Assets::Unmount(bundle);
}

bool AssetBundleLoader::IsCached(std::string_view assetBundleName) {
    // Name and hash both have to match, so a bundle cached under an older hash counts as absent.
    return Services::Instance().bundleCache->Contains(
        {std::string(assetBundleName), GetAssetBundleHash(assetBundleName)});
}

void AssetBundleLoader::RemoveOldCaches() {
    BundleCache& cache = *Services::Instance().bundleCache;
    for (const BundleManifest::Entry& bundle : HeldManifest().entries) {
        // A single cached version is kept even if its hash is old; it goes once another version
        // lies beside it.
        if (cache.CountVersions(bundle.name) > 1) cache.RemoveOtherVersions(bundle);
    }
}

std::string AssetBundleLoader::GetAssetBundleHash(std::string_view assetBundleName) {
    return HeldManifest().HashOf(assetBundleName);
}

std::string AssetBundleLoader::currentDialogueBundleName() {
    return std::string(prefix) + ToLower(EnumName(LanguageUtils::GetLanguage()));
}

void AssetBundleLoader::ShowDownloadError() {
    // A spoilt bundle gets its own message, since advice about the network would not fit. Either
    // way the popup's callbacks lead back to the title.
    if (!m_AssetDownloadSpoilt) return ShowNetworkError();
    const GameData& data = GameData::Instance();
    GlobalUI::Instance().ShowCommonNoticePopup(data.GetText(MetaData::k_TextID_Error), data.GetText("BundleSpoilt"),
                                               data.GetText(MetaData::k_TextID_Ok), &GameBase::RestartGame,
                                               &GameBase::RestartGame);
}

bool AssetBundleLoader::isDialogueAssetBundle(std::string_view name) {
    // Compares whole names, so a bundle that merely starts with the prefix is not taken for a
    // voice.
    return std::ranges::any_of(LanguageUtils::languageArray, [name](SystemLanguage language) {
        return name == std::string(prefix) + ToLower(EnumName(language));
    });
}

void AssetBundleLoader::ShowNetworkError() {
    const GameData& data = GameData::Instance();
    GlobalUI::Instance().ShowCommonNoticePopup(
        data.GetText(MetaData::k_TextID_Error),
        data.GetText(MetaData::k_TextID_NetworkError) + "\n" + data.GetText(MetaData::k_TextID_TryWifi),
        data.GetText(MetaData::k_TextID_Ok), &GameBase::RestartGame, &GameBase::RestartGame);
}

namespace {
// Both calls are needed: Init does not touch the map of mounted bundles, and unloading leaves the
// manifest, the list and the flags as they are.
const FrameStep k_ForgetBundles{FramePhase::Reset, [] {
                                    AssetBundleLoader::UnloadAllLoadedAssetBundle();
                                    AssetBundleLoader::Init();
                                }};
}  // namespace
