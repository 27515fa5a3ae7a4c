#pragma once

#include "services/content/ContentDelivery.h"

class Services;

/// Content from any static host that serves "<version>/AssetBundles/Linux/" below the address in the settings.
class HostedContent : public ContentDelivery {
public:
    explicit HostedContent(Services& services);

    std::string EndpointUrl(const std::string& version) const override;

private:
    void Download(const std::string& url, std::int64_t maxBytes, BytesCallback onDone) override;

    Services& m_Services;
};
