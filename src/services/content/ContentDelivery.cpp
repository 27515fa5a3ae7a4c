#include "services/content/ContentDelivery.h"

#include "services/content/BundleCache.h"
#include "services/support/Files.h"

namespace {

constexpr std::string_view k_FileScheme = "file://";

}  // namespace

ContentDelivery::ContentDelivery(const std::filesystem::path& contentFolder, BundleCache& cache)
    : m_ShippedUrl(std::string(k_FileScheme) + (contentFolder / "AssetBundles" / k_PlatformFolder / "").string()),
      m_Cache(cache) {}

void ContentDelivery::FetchManifest(const std::string& baseUrl,
                                    std::function<void(std::optional<BundleManifest>)> onDone) {
    Download(baseUrl + k_PlatformFolder, [onDone = std::move(onDone)](std::optional<std::string> text) {
        onDone(text ? BundleManifest::Parse(*text) : std::nullopt);
    });
}

void ContentDelivery::FetchBundle(const std::string& baseUrl, const BundleManifest::Entry& bundle,
                                  std::function<void(std::optional<std::filesystem::path>)> onDone) {
    if (auto cached = m_Cache.Find(bundle); cached || !bundle.isValid()) {
        m_Replies.Post(std::move(onDone), std::move(cached));
        return;
    }
    Download(baseUrl + bundle.name,
             [&cache = m_Cache, bundle, onDone = std::move(onDone)](std::optional<std::string> bytes) {
                 onDone(bytes ? cache.Add(bundle, *bytes) : std::nullopt);
             });
}

void ContentDelivery::Download(const std::string& url, BytesCallback onDone) {
    m_Replies.Post(std::move(onDone),
                   url.starts_with(k_FileScheme) ? Files::Read(url.substr(k_FileScheme.size())) : std::nullopt);
}
