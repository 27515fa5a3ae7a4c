#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>

#include "services/content/BundleManifest.h"

/// Bundles on disk by name and hash, wherever they came from. It is always ready, and nothing in it expires.
/// Bytes get in only under a plain name and their own hash; an invalid entry is simply never there.
class BundleCache {
public:
    using Bundle = BundleManifest::Entry;

    explicit BundleCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    bool Contains(const Bundle& bundle) const;
    /// The bundle's file. The first lookup of a run checks its bytes, and drops it if they have gone bad.
    std::optional<std::filesystem::path> Find(const Bundle& bundle);
    /// The new file; none when the bytes do not match the hash or cannot be written.
    std::optional<std::filesystem::path> Add(const Bundle& bundle, std::string_view bytes);

    int CountVersions(const std::string& name) const;
    /// Drops every version of the bundle but this one.
    void RemoveOtherVersions(const Bundle& bundle);
    /// In bytes.
    std::uintmax_t spaceOccupied() const;

private:
    std::filesystem::path FileOf(const Bundle& bundle) const { return m_Folder / bundle.name / bundle.hash; }
    std::vector<std::filesystem::path> VersionsOf(const std::string& name) const;

    std::filesystem::path m_Folder;
    std::set<std::filesystem::path> m_CheckedFiles;
};
