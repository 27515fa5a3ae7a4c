#pragma once

#include <string>
#include <string_view>

/// Hashes over raw bytes. Results are raw bytes too, until they are passed to `Hex`.
namespace Digest {

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view bytes, std::string_view key);
/// Lower case, without separators.
std::string Hex(std::string_view bytes);

}  // namespace Digest
