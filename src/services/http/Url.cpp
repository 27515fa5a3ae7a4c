#include "services/http/Url.h"

#include <memory>

#include <curl/curl.h>

namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text;
}

}  // namespace

bool Url::IsAllowed(const std::string& url) {
    // Parsed by the library that will connect, so that both agree on which part is the host.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    const std::string host = PartOf(parsed.get(), CURLUPART_HOST);
    return scheme == "https" || (scheme == "http" && (host == "127.0.0.1" || host == "[::1]" || host == "localhost"));
}
