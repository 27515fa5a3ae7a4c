/*
 * Wraps OpenSSL's one-shot hash functions so that callers pass and receive strings. The two hashes
 * return 32 raw bytes, which may include zeros, and the hex form has two digits for each byte.
 */
#include "services/support/Digest.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Output(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Digest::Sha256(std::string_view bytes) {
    // The string gets its full size first, because OpenSSL writes straight into its buffer.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(bytes), bytes.size(), Output(digest));
    return digest;
}

std::string Digest::HmacSha256(std::string_view bytes, std::string_view key) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(bytes), bytes.size(), Output(digest), nullptr);
    return digest;
}

std::string Digest::Hex(std::string_view bytes) {
    // The width of two keeps leading zeros: bytes 10 and 255 become "0aff".
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}
