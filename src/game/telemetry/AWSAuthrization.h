#pragma once

#include <string>
#include <string_view>

#include "game/core/DateTime.h"

struct W86LoggerConfig;

/// Signs a request of the developer log with AWS Signature Version 4.
class AWSAuthrization {
public:
    static constexpr const char* k_ContentType = "application/json";

    /// The payload hash that `Sign` takes.
    static std::string CreateRequestPayload(std::string_view json);
    /// The text of the "Authorization" header. The request's "X-Amz-date" must be `FormatDate` of the same time.
    static std::string Sign(std::string_view hashedRequestPayload, std::string_view requestMethod,
                            const W86LoggerConfig& config, DateTime utcNow);
    static std::string FormatDate(DateTime utc) { return utc.ToString("yyyyMMddTHHmmssZ"); }

private:
    static std::string GetSignatureKey(const W86LoggerConfig& config, std::string_view dateStamp);
};
