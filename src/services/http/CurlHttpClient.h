#pragma once

#include <filesystem>

#include "services/http/HttpClient.h"
#include "services/support/Replies.h"
#include "services/support/Workers.h"

/// The real client. It does nothing at all until the first request.
class CurlHttpClient : public HttpClient {
public:
    /// With an empty `caFile` servers are checked against the system's certificates. No answer may be longer than
    /// `maxBytes`, unless its request says otherwise.
    CurlHttpClient(std::filesystem::path caFile, std::int64_t maxBytes)
        : m_CaFile(std::move(caFile)), m_MaxBytes(maxBytes) {}

    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;

private:
    std::filesystem::path m_CaFile;
    std::int64_t m_MaxBytes;
    Replies m_Replies;
    Workers m_Workers;  // Last, so that the threads end before what they use.
};
