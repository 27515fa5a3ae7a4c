/*
 * Runs each allowed request on a worker thread with a curl handle of its own, and passes the
 * outcome to m_Replies. Send turns away a forbidden address before any work starts; otherwise the
 * worker builds a Transfer, whose Run sets the options, blocks until the transfer ends and turns
 * the result into a response. Curl calls Receive and ShouldAbort on that same thread while Run
 * waits, so the fields of a Transfer need no lock. The stop token is how the outside ends a
 * transfer early.
 */
#include "services/http/CurlHttpClient.h"

#include <optional>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "services/http/Url.h"

namespace {

// How long a request with `lingersAtExit` may go on once a stop is asked for.
constexpr auto k_LingerTime = std::chrono::seconds(1);

/// One request from start to end, on a worker thread.
class Transfer {
public:
    // Only a reference to the request is kept, so the request must outlive the transfer. A limit
    // of 0 or less in the request means the client's limit.
    Transfer(const HttpRequest& request, std::int64_t maxBytes, std::stop_token stop)
        : m_Request(request), m_MaxBytes(request.maxBytes > 0 ? request.maxBytes : maxBytes), m_Stop(std::move(stop)) {}

    // Any status counts as an answer: a 404 comes back as status 404 with its body and no
    // connection error.
    HttpResponse Run(const std::filesystem::path& caFile) {
        if (!m_Handle) return {.connectionError = "out of memory"};
        SetConnection(caFile);
        SetRequest();
        SetCallbacks();
        if (const CURLcode result = curl_easy_perform(m_Handle.get()); result != CURLE_OK) {
            // When Receive stops an overlong answer, curl reports just a write error; the flag
            // tells that case from the others.
            if (m_IsTooLong || result == CURLE_FILESIZE_EXCEEDED) {
                return {.connectionError = fmt::format("the answer is longer than {} bytes", m_MaxBytes)};
            }
            return {.connectionError = m_Failure.empty() ? curl_easy_strerror(result) : m_Failure};
        }
        long status = 0;
        curl_easy_getinfo(m_Handle.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(m_Received)};
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so callers must pass the exact type an
    // option expects: hence 1L and the casts to long and curl_off_t.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_Handle.get(), option, value);
    }

    void SetConnection(const std::filesystem::path& caFile) {
        Set(CURLOPT_URL, m_Request.url.c_str());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_Request.timeout.count()));
        // Without this curl may use signals to time out name lookups, which does not go well with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Url::IsAllowed sees only the first address, so redirects are limited here. Even a local
        // server may redirect to HTTPS only.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_MAXREDIRS, 5L);
        // Refuses an answer that says in advance that it is too long; Receive stops one that does not say.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_MaxBytes));
        if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    }

    void SetRequest() {
        if (m_Request.method == HttpRequest::Method::Get) {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
        } else {
            // POSTFIELDS alone would send a POST; this changes the verb. Redirects stay off for a
            // PUT, so a 3xx status goes back to the caller.
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
            // Curl does not copy these bytes, so the body must stay in place until the transfer
            // ends. The size set above lets it contain zero bytes.
            Set(CURLOPT_POSTFIELDS, m_Request.body.data());
        }
        for (const auto& [name, value] : m_Request.headers) {
            // Append returns the head of the same list, so ownership is released first; otherwise
            // reset would free the list it is about to hold.
            m_Headers.reset(curl_slist_append(m_Headers.release(), (name + ": " + value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
    }

    void SetCallbacks() {
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
        Set(CURLOPT_XFERINFODATA, this);
        // Curl calls ShouldAbort only when progress reports are switched on.
        Set(CURLOPT_NOPROGRESS, 0L);
    }

    /// Any other count than `count` ends the transfer. Nothing may be thrown through the library.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept {
        auto& self = *static_cast<Transfer*>(transfer);
        // Checked before appending, so m_Received never outgrows the limit. With a limit of 1000
        // and 900 bytes held, 100 more are taken and 101 end the transfer.
        if (std::cmp_greater(self.m_Received.size() + count, self.m_MaxBytes)) {
            self.m_IsTooLong = true;
            return 0;
        }
        try {
            self.m_Received.append(bytes, count);
        } catch (const std::exception& error) {
            self.m_Failure = error.what();
            return 0;
        }
        return count;
    }

    static int ShouldAbort(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (!self.m_Stop.stop_requested()) return 0;
        const auto now = std::chrono::steady_clock::now();
        // The first call after the stop fixes the deadline, and later calls only compare with it.
        // Without lingering the deadline is now, so that same call aborts.
        if (!self.m_AbortTime) self.m_AbortTime = self.m_Request.lingersAtExit ? now + k_LingerTime : now;
        return now >= *self.m_AbortTime ? 1 : 0;
    }

    const HttpRequest& m_Request;
    std::int64_t m_MaxBytes;
    std::stop_token m_Stop;
    bool m_IsTooLong = false;
    std::string m_Failure;
    std::optional<std::chrono::steady_clock::time_point> m_AbortTime;
    std::string m_Received;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_Headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers and buffers it points to still
    // exist.
    std::unique_ptr<CURL, void (*)(CURL*)> m_Handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

void CurlHttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onDone) {
    if (!Url::IsAllowed(request.url)) {
        m_Replies.Post(std::move(onDone), HttpResponse{.connectionError = "the address is not https"});
        return;
    }
    // A local static is initialized once even when threads arrive together, and this happens
    // before any worker makes a handle.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Workers.Run([this, request = std::move(request), onDone = std::move(onDone)](std::stop_token stop) mutable {
        HttpResponse response;
        try {
            response = Transfer(request, m_MaxBytes, std::move(stop)).Run(m_CaFile);
        } catch (const std::exception& error) {
            // An exception that left the thread would end the game; the caller hears of a failure instead.
            response = {.connectionError = error.what()};
        }
        m_Replies.Post(std::move(onDone), std::move(response));
    });
}
