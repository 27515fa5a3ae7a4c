#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Names every bundle with the hash of its bytes.
struct BundleManifest {
    struct Entry {
        std::string name;
        std::string hash;
        /// In bytes; 0 when the manifest did not say.
        std::int64_t size = 0;

        /// The name is a plain file name and the hash is 32 lower-case hexadecimal digits.
        bool isValid() const;
        bool operator==(const Entry&) const = default;
    };

    /// Reads lines of "name<TAB>hash<TAB>size", where the size may be left out. A manifest that is empty, or has one
    /// invalid or repeated entry, gives none.
    static std::optional<BundleManifest> Parse(std::string_view text);
    /// The hash that a manifest lists for a bundle of these bytes.
    static std::string HashOfBytes(std::string_view bytes);

    /// Empty for a bundle that is not listed.
    std::string HashOf(std::string_view name) const;
    /// With an empty hash for a bundle that is not listed.
    Entry EntryOf(std::string_view name) const;

    std::vector<Entry> entries;
};
