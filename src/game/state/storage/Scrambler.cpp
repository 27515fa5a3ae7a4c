#include "game/state/storage/Scrambler.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "game/core/StringUtils.h"
#include "services/support/Digest.h"

// The scrambled form is Base64 of a keyed checksum (HMAC-SHA-256) followed by the text under AES-256-CTR. The checksum
// doubles as the cipher's starting block, so the same text always scrambles the same way and needs no random source.

namespace {

constexpr size_t k_ChecksumSize = 32;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Counter mode is its own inverse.
std::string ApplyCipher(std::string_view input, std::string_view key, std::string_view checksum) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const std::string secret = Digest::Sha256(std::string("cipher:").append(key));
    std::string output(input.size(), '\0');
    int written = 0;
    const bool done =
        cipher && EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_ctr(), nullptr, Bytes(secret), Bytes(checksum)) == 1 &&
        EVP_EncryptUpdate(cipher.get(), Bytes(output), &written, Bytes(input), static_cast<int>(input.size())) == 1;
    if (!done) throw std::runtime_error("The cipher for cloud saves is not available");
    return output;
}

}  // namespace

std::string Scramble(std::string_view text, std::string_view key) {
    const std::string checksum = Digest::HmacSha256(text, key);
    return Utf8ToBase64(checksum + ApplyCipher(text, key, checksum));
}

std::optional<std::string> Unscramble(std::string_view scrambled, std::string_view key) {
    std::string bytes;
    try {
        bytes = Base64ToBytes(scrambled);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    if (bytes.size() < k_ChecksumSize) return std::nullopt;

    const std::string_view checksum = std::string_view(bytes).substr(0, k_ChecksumSize);
    std::string text = ApplyCipher(std::string_view(bytes).substr(k_ChecksumSize), key, checksum);
    if (Digest::HmacSha256(text, key) != checksum) return std::nullopt;
    return text;
}
