#pragma once

#include <string>

/// Where the developer log goes and how patiently. Times are in seconds.
struct W86LoggerConfig {
    std::string regionName;
    std::string host;
    std::string canonicalUri;
    float pumpingPeriod = 1;
    int timeout = 10;
    int maxQueueCount = 100;
    float backoffTime = 1.5f;
    float backoffTimeMax = 60;
    std::string ServiceName = "execute-api";
    std::string Algorithm = "AWS4-HMAC-SHA256";
    std::string accessKey;
    std::string secretKey;
};
