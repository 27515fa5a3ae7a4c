/*
 * Fetches content from a host's folder for one version, and leaves addresses that begin with the
 * shipped one to the base class.
 */
#include "services/content/HostedContent.h"

#include <fmt/format.h>

#include "services/Services.h"
#include "services/http/HttpClient.h"

HostedContent::HostedContent(Services& services)
    : ContentDelivery(services.contentFolder, *services.bundleCache), m_Services(services) {}

std::string HostedContent::EndpointUrl(const std::string& version) const {
    // Nothing is put between the configured address and the version, so the setting has to end in
    // its own slash.
    return fmt::format("{}{}/AssetBundles/{}/", m_Services.settings.content.url, version, k_PlatformFolder);
}

void HostedContent::Download(const std::string& url, std::int64_t maxBytes, BytesCallback onDone) {
    if (url.starts_with(shippedUrl())) {
        ContentDelivery::Download(url, maxBytes, std::move(onDone));
        return;
    }
    m_Services.http->Send({.url = url, .maxBytes = maxBytes}, [onDone = std::move(onDone)](HttpResponse response) {
        onDone(response.isOk() ? std::optional(std::move(response.body)) : std::nullopt);
    });
}
