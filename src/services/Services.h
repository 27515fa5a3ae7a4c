#pragma once

#include <filesystem>
#include <memory>

#include "services/Settings.h"

class AccountService;
class AdService;
class BundleCache;
class ContentDelivery;
class GameService;
class HttpClient;
class NetworkTime;
class NotificationService;
class OfferwallService;
class PreferenceStore;
class Presenter;
class RecordSink;

/// The world outside the game, built in one place from the settings. It guarantees that
/// - no service answers inside the call: answers come on a later frame, on the main thread, and those of the local
///   services exactly one frame later;
/// - with the default settings every service is local, succeeds and opens no socket;
/// - the preferences written during a frame are committed together when it ends.
///
/// Whoever runs the game owns the one instance. A test replaces a service by assigning to its field before the game
/// first uses it.
class Services {
public:
    /// Throws StoreError when another copy of the game uses `dataFolder`.
    /// `contentFolder` is the built content, which holds "AssetBundles".
    Services(Settings settings, std::filesystem::path dataFolder, std::filesystem::path contentFolder);
    /// For tests: the preferences live in memory, all other files in a temporary folder that goes with this object.
    explicit Services(Settings settings = {}, std::filesystem::path contentFolder = {});
    ~Services();

    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Throws when there is none.
    static Services& Instance();
    static bool hasInstance();

    /// Commits the preferences of the frame that has just ended. The world calls it.
    void EndFrame();

    const Settings settings;
    const std::filesystem::path dataFolder;
    const std::filesystem::path contentFolder;

    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<BundleCache> bundleCache;
    std::unique_ptr<ContentDelivery> content;
    std::unique_ptr<NetworkTime> networkTime;
    std::unique_ptr<RecordSink> records;
    std::unique_ptr<AccountService> account;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<GameService> gameService;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<OfferwallService> offerwall;
    /// Draws what the local services show. Until the game sets its own, everything closes unseen.
    std::unique_ptr<Presenter> presenter;

private:
    void BuildServices();

    bool m_OwnsDataFolder = false;
    int m_FramesUntilRetry = 0;
};
