/*
 * Builds the Authorization header of AWS Signature Version 4. The caller hashes the body with
 * CreateRequestPayload and passes the result to Sign, which hashes the canonical request, puts
 * that hash into the string to sign and signs it with a derived key. No state is kept between
 * calls.
 */
#include "game/telemetry/AWSAuthrization.h"

#include <fmt/format.h>

#include "game/core/StringUtils.h"
#include "game/telemetry/W86LoggerConfig.h"
#include "services/support/Digest.h"

namespace {

// Must name the same headers, in the same alphabetical order, as the lines built in Sign.
constexpr std::string_view k_SignedHeaders = "content-type;host;x-amz-date";
constexpr std::string_view k_Terminator = "aws4_request";

}  // namespace

// Needs exactly the bytes that are sent, because the service checks the hash against the body.
std::string AWSAuthrization::CreateRequestPayload(std::string_view json) {
    return Digest::Hex(Digest::Sha256(json));
}

std::string AWSAuthrization::Sign(std::string_view hashedRequestPayload, std::string_view requestMethod,
                                  const W86LoggerConfig& config, DateTime utcNow) {
    const std::string dateStamp = utcNow.ToString("yyyyMMdd");
    // Taken from the same time as dateStamp, so the two cannot fall on different days around
    // midnight.
    const std::string amzDate = FormatDate(utcNow);
    const std::string scope =
        fmt::format("{}/{}/{}/{}", dateStamp, config.regionName, config.ServiceName, k_Terminator);
    // Each line ends in a newline, and the request format adds another, which makes the required
    // blank line after the headers.
    const std::string headers =
        fmt::format("content-type:{}\nhost:{}\nx-amz-date:{}\n", k_ContentType, Trim(config.host), amzDate);
    // The empty line after the URI stands for the query string, so this signs only requests
    // without one.
    const std::string request = fmt::format("{}\n{}\n\n{}\n{}\n{}", requestMethod, config.canonicalUri, headers,
                                            k_SignedHeaders, hashedRequestPayload);
    const std::string stringToSign =
        fmt::format("{}\n{}\n{}\n{}", config.Algorithm, amzDate, scope, Digest::Hex(Digest::Sha256(request)));
    const std::string signature = Digest::Hex(Digest::HmacSha256(stringToSign, GetSignatureKey(config, dateStamp)));
    return fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", config.Algorithm, config.accessKey, scope,
                       k_SignedHeaders, signature);
}

// Each raw HMAC is the key of the next, so the order is fixed and the result holds for one day,
// region and service.
std::string AWSAuthrization::GetSignatureKey(const W86LoggerConfig& config, std::string_view dateStamp) {
    const std::string dateKey = Digest::HmacSha256(dateStamp, "AWS4" + config.secretKey);
    const std::string regionKey = Digest::HmacSha256(config.regionName, dateKey);
    const std::string serviceKey = Digest::HmacSha256(config.ServiceName, regionKey);
    return Digest::HmacSha256(k_Terminator, serviceKey);
}
