#include "services/content/BundleCache.h"

#include "services/support/Files.h"

namespace fs = std::filesystem;

bool BundleCache::Contains(const Bundle& bundle) const {
    std::error_code ignored;
    return bundle.isValid() && fs::is_regular_file(FileOf(bundle), ignored);
}

std::optional<fs::path> BundleCache::Find(const Bundle& bundle) {
    if (!Contains(bundle)) return std::nullopt;
    fs::path file = FileOf(bundle);
    if (m_CheckedFiles.contains(file)) return file;

    if (const auto bytes = Files::Read(file); bytes && BundleManifest::HashOfBytes(*bytes) == bundle.hash) {
        m_CheckedFiles.insert(file);
        return file;
    }
    std::error_code ignored;
    fs::remove(file, ignored);
    return std::nullopt;
}

std::optional<fs::path> BundleCache::Add(const Bundle& bundle, std::string_view bytes) {
    if (!bundle.isValid() || BundleManifest::HashOfBytes(bytes) != bundle.hash) return std::nullopt;
    fs::path file = FileOf(bundle);
    // A file that a power cut spoils fails the check in Find and is fetched again, so we need not wait for the disk.
    if (Files::Replace(file, bytes, Files::Durability::Buffered)) return std::nullopt;
    m_CheckedFiles.insert(file);
    return file;
}

int BundleCache::CountVersions(const std::string& name) const {
    return static_cast<int>(VersionsOf(name).size());
}

void BundleCache::RemoveOtherVersions(const Bundle& bundle) {
    std::error_code ignored;
    for (const fs::path& file : VersionsOf(bundle.name)) {
        if (file.filename() != bundle.hash) fs::remove(file, ignored);
    }
}

std::uintmax_t BundleCache::spaceOccupied() const {
    std::uintmax_t total = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Folder, error)) {
        const std::uintmax_t size = entry.file_size(error);
        if (!error) total += size;
    }
    return total;
}

std::vector<fs::path> BundleCache::VersionsOf(const std::string& name) const {
    if (!Files::IsPlainName(name)) return {};
    std::error_code ignored;
    return {fs::directory_iterator(m_Folder / name, ignored), fs::directory_iterator()};
}
