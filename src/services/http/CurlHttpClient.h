#pragma once

#include <filesystem>

#include "services/http/HttpClient.h"
#include "services/support/Replies.h"
#include "services/support/Workers.h"

/// The real client. It does nothing at all until the first request.
class CurlHttpClient : public HttpClient {
public:
    /// With an empty `caFile` servers are checked against the system's certificates.
    explicit CurlHttpClient(std::filesystem::path caFile) : m_CaFile(std::move(caFile)) {}

    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;

private:
    std::filesystem::path m_CaFile;
    Replies m_Replies;
    Workers m_Workers;  // Last, so that the threads end before what they use.
};
