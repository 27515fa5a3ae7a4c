#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// One request.
struct HttpRequest {
    enum class Method { Get, Put };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer answer ends in a connection error. 0: the client's own limit.
    std::int64_t maxBytes = 0;
    /// When the game quits, this request gets a moment to finish instead of being dropped.
    bool lingersAtExit = false;
};

/// How a request ended.
struct HttpResponse {
    /// Why no whole answer came; empty when one did, whatever its status.
    std::string connectionError;
    int status = 0;
    std::string body;

    bool isOk() const { return connectionError.empty() && status == 200; }
};

/// Sends requests over HTTPS, or over plain HTTP to this machine; any other address is a connection error.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// `onDone` may be empty.
    virtual void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;
};
