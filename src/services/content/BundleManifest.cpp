#include "services/content/BundleManifest.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "services/support/Digest.h"
#include "services/support/Files.h"

namespace {

constexpr std::size_t k_HashDigits = 32;

/// A positive number of bytes.
bool ReadSize(std::string_view text, std::int64_t& size) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, size);
    return error == std::errc() && stop == end && size > 0;
}

}  // namespace

bool BundleManifest::Entry::isValid() const {
    return Files::IsPlainName(name) && hash.size() == k_HashDigits &&
           hash.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text) {
    BundleManifest manifest;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        const auto sizeTab = line.find('\t', tab + 1);
        Entry entry{line.substr(0, tab), line.substr(tab + 1, sizeTab - tab - 1)};
        if (sizeTab != std::string::npos && !ReadSize(std::string_view(line).substr(sizeTab + 1), entry.size)) {
            return std::nullopt;
        }
        if (!entry.isValid() || !manifest.HashOf(entry.name).empty()) return std::nullopt;
        manifest.entries.push_back(std::move(entry));
    }
    if (manifest.entries.empty()) return std::nullopt;
    return manifest;
}

std::string BundleManifest::HashOfBytes(std::string_view bytes) {
    return Digest::Hex(Digest::Sha256(bytes)).substr(0, k_HashDigits);
}

std::string BundleManifest::HashOf(std::string_view name) const {
    return EntryOf(name).hash;
}

BundleManifest::Entry BundleManifest::EntryOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? Entry{std::string(name), {}} : *entry;
}
