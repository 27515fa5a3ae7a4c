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
    Download(baseUrl + k_PlatformFolder, 0, [onDone = std::move(onDone)](std::optional<std::string> text) {
        onDone(text ? BundleManifest::Parse(*text) : std::nullopt);
    });
}

void ContentDelivery::FetchBundle(const std::string& baseUrl, const BundleManifest::Entry& bundle,
                                  std::function<void(FetchedBundle)> onDone) {
    if (auto cached = m_Cache.Find(bundle); cached || !bundle.isValid()) {
        m_Replies.Post(std::move(onDone), FetchedBundle{std::move(cached)});
        return;
    }
    Download(baseUrl + bundle.name, bundle.size,
             [&cache = m_Cache, bundle, onDone = std::move(onDone)](std::optional<std::string> bytes) {
                 if (!bytes) return onDone({});
                 const bool isSpoilt = BundleManifest::HashOfBytes(*bytes) != bundle.hash;
                 onDone({isSpoilt ? std::nullopt : cache.Add(bundle, *bytes), isSpoilt});
             });
}

void ContentDelivery::Download(const std::string& url, std::int64_t /*maxBytes*/, BytesCallback onDone) {
    m_Replies.Post(std::move(onDone),
                   url.starts_with(k_FileScheme) ? Files::Read(url.substr(k_FileScheme.size())) : std::nullopt);
}
