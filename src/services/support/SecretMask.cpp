#include "services/support/SecretMask.h"

namespace {
constexpr std::size_t k_ShownTail = 4;
// A key shorter than this would be given away by its tail.
constexpr std::size_t k_ShortestWithTail = 12;
constexpr char k_Hidden = '*';
}  // namespace

std::string MaskSecret(std::string_view secret) {
    const std::size_t shown = secret.size() >= k_ShortestWithTail ? k_ShownTail : 0;
    std::string masked(secret.size() - shown, k_Hidden);
    masked += secret.substr(secret.size() - shown);
    return masked;
}
