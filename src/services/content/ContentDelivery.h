#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "services/content/BundleManifest.h"
#include "services/support/Replies.h"

class BundleCache;

/// Fetches the manifest and the bundles. This base delivers the copies shipped with the game; `HostedContent` adds a
/// server. Both go through the same name check, hash check and cache.
class ContentDelivery {
public:
    /// The last folder of every base address, and the name of the manifest in it.
    static constexpr const char* k_PlatformFolder = "Linux";

    ContentDelivery(const std::filesystem::path& contentFolder, BundleCache& cache);
    virtual ~ContentDelivery() = default;

    /// The base address of the shipped copies, ending in "/".
    const std::string& shippedUrl() const { return m_ShippedUrl; }
    /// The base address for the game version `version` ("1.4.2"), ending in "/".
    virtual std::string EndpointUrl(const std::string& /*version*/) const { return m_ShippedUrl; }

    /// Never from the cache. None when it cannot be fetched or is not a valid manifest.
    void FetchManifest(const std::string& baseUrl, std::function<void(std::optional<BundleManifest>)> onDone);
    /// How a fetch of a bundle ended.
    struct FetchedBundle {
        /// In the cache. None when the name or the hash is invalid, the fetch fails or the bytes do not match the hash.
        std::optional<std::filesystem::path> file;
        /// Bytes came, and they were not those that the manifest names.
        bool isSpoilt = false;
    };

    /// Answers with the bundle's file in the cache, after fetching it if it was not there.
    void FetchBundle(const std::string& baseUrl, const BundleManifest::Entry& bundle,
                     std::function<void(FetchedBundle)> onDone);

protected:
    using BytesCallback = std::function<void(std::optional<std::string>)>;

    /// Answers on a later frame with the bytes at `url`; none when there are more than `maxBytes` (0: the settings'
    /// limit).
    virtual void Download(const std::string& url, std::int64_t maxBytes, BytesCallback onDone);

private:
    std::string m_ShippedUrl;
    BundleCache& m_Cache;
    Replies m_Replies;
};
