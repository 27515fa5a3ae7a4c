/*
 * Builds the services from the settings and publishes them as the one instance. An empty setting
 * picks the local kind of content, time or records. A frame step commits the preferences at the
 * end of each frame through EndFrame, and the destructor commits them a last time.
 */
#include "services/Services.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "services/Presenter.h"
#include "services/account/GuestAccount.h"
#include "services/account/NotificationService.h"
#include "services/ads/HouseAds.h"
#include "services/ads/LocalOfferwall.h"
#include "services/content/BundleCache.h"
#include "services/content/HostedContent.h"
#include "services/game_service/FolderGameService.h"
#include "services/http/CurlHttpClient.h"
#include "services/records/RecordFile.h"
#include "services/store/PreferenceStore.h"
#include "services/support/Files.h"
#include "services/time/DeviceTime.h"
#include "services/time/SntpTime.h"

namespace {

/// A disk that has just refused a commit is not asked again in the very next frame.
constexpr int k_FramesBetweenRetries = 60;

Services* g_Instance = nullptr;

// Registered apart from any Services object, so it must cope with frames that have no instance.
const FrameStep k_CommitStep(FramePhase::End, [] {
    if (g_Instance) g_Instance->EndFrame();
});

// Reads the settings, the content folder and the bundle cache, so the cache must be built before
// this is called.
std::unique_ptr<ContentDelivery> MakeContentDelivery(Services& services) {
    if (!services.settings.content.url.empty()) return std::make_unique<HostedContent>(services);
    return std::make_unique<ContentDelivery>(services.contentFolder, *services.bundleCache);
}

std::unique_ptr<NetworkTime> MakeNetworkTime(const Settings& settings) {
    if (settings.timeServers.empty()) return std::make_unique<DeviceTime>();
    return std::make_unique<SntpTime>(settings.timeServers);
}

std::unique_ptr<RecordSink> MakeRecordSink(const Settings::Records& settings) {
    if (settings.file.empty()) return std::make_unique<RecordSink>();
    return std::make_unique<RecordFile>(settings.file, settings.maxBytes);
}

}  // namespace

// `this->dataFolder` is the member: the parameter of that name has been moved from by then. It
// works because the header declares dataFolder before preferences.
Services::Services(Settings settings, std::filesystem::path dataFolder, std::filesystem::path contentFolder)
    : settings(std::move(settings)),
      dataFolder(std::move(dataFolder)),
      contentFolder(std::move(contentFolder)),
      preferences(std::make_unique<PreferenceStore>(this->dataFolder)) {
    BuildServices();
}

Services::Services(Settings settings, std::filesystem::path contentFolder)
    : settings(std::move(settings)),
      dataFolder(Files::MakeTemporaryFolder()),
      contentFolder(std::move(contentFolder)),
      preferences(std::make_unique<PreferenceStore>()),
      m_OwnsDataFolder(true) {
    BuildServices();
}

Services::~Services() {
    // Saved first: the services below may wait a moment for their last requests.
    preferences->Commit();
    // Another object may have been published since, and that one must stay.
    if (g_Instance == this) g_Instance = nullptr;
    // With an error code remove_all reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    if (m_OwnsDataFolder) std::filesystem::remove_all(dataFolder, ignored);
}

Services& Services::Instance() {
    if (!g_Instance) throw std::logic_error("The services are used before anybody has built them.");
    return *g_Instance;
}

bool Services::hasInstance() {
    return g_Instance != nullptr;
}

// After a refused commit the next 60 calls only count down, and the 61st tries again.
void Services::EndFrame() {
    if (m_FramesUntilRetry > 0) {
        --m_FramesUntilRetry;
    } else if (!preferences->Commit()) {
        m_FramesUntilRetry = k_FramesBetweenRetries;
    }
}

// The order matters: the content needs the bundle cache, and several services are handed this
// object while it is still being built.
void Services::BuildServices() {
    const std::filesystem::path& savedGames = settings.savedGames.folder;
    http = std::make_unique<CurlHttpClient>(settings.network.caFile, settings.network.maxDownloadBytes);
    bundleCache = std::make_unique<BundleCache>(dataFolder / "bundles");
    content = MakeContentDelivery(*this);
    networkTime = MakeNetworkTime(settings);
    records = MakeRecordSink(settings.records);
    account = std::make_unique<GuestAccount>(*this);
    notifications = std::make_unique<NotificationService>();
    gameService = std::make_unique<FolderGameService>(*this, savedGames.empty() ? dataFolder / "cloud" : savedGames,
                                                      dataFolder / "signed-out");
    ads = std::make_unique<HouseAds>(*this);
    offerwall = std::make_unique<LocalOfferwall>(*this);
    presenter = std::make_unique<Presenter>();
    // Comes last, so that Instance and the frame step cannot reach a half-built object, and an
    // exception above publishes nothing.
    g_Instance = this;
}
