/*
 * Serves files and index entries from a zip archive or from memory. Open attaches the archive
 * before it reads index.tsv, because the index itself comes through Read; Add fills the same map,
 * by kind and then by name, without an archive. Entries point back to their pack by raw pointer,
 * so they can read their bytes only while it lives.
 */
#include "engine/assets/AssetPack.h"

#include <array>
#include <stdexcept>

#include <zip.h>

#include "engine/core/Parse.h"

namespace {
/// A damaged size field must not make us allocate without limit.
constexpr zip_uint64_t k_MaxFileSize = 256u << 20;
}  // namespace

std::string AssetEntry::Read() const {
    return pack->Read(path);
}

std::shared_ptr<AssetPack> AssetPack::Open(const std::filesystem::path& file) {
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) throw std::runtime_error(file.string() + ": missing, or not a content pack");
    auto pack = InMemory();
    pack->m_Archive = {archive, zip_discard};
    pack->ReadIndex();
    return pack;
}

std::shared_ptr<AssetPack> AssetPack::InMemory() {
    return std::make_shared<AssetPack>();
}

void AssetPack::ReadIndex() {
    const std::string index = Read("index.tsv");
    for (std::string_view line : SplitWords(index, "\n")) {
        std::array<std::string, 5> cells;
        for (std::string& cell : cells) {
            cell = line.substr(0, line.find('\t'));
            // Stepping past the tab stops at the end of the line, so cells missing from a short
            // line stay empty.
            line.remove_prefix(std::min(line.size(), cell.size() + 1));
        }
        m_Entries[cells[0]][cells[1]] = {cells[0], cells[1], cells[2], cells[3], cells[4], this};
    }
}

void AssetPack::Add(std::string kind, std::string name, std::string bytes, std::string details) {
    const std::string path = kind + "/" + name;
    m_MemoryFiles[path] = std::move(bytes);
    AssetEntry& entry = m_Entries[kind][name];
    // The name is copied before it is moved, which holds because a braced list is evaluated from
    // left to right; the map keys above were made before either move.
    entry = {std::move(kind), name, path, std::move(name), std::move(details), this};
}

const AssetEntry* AssetPack::FindEntry(std::string_view kind, std::string_view name) const {
    const auto ofKind = m_Entries.find(kind);
    if (ofKind == m_Entries.end()) return nullptr;
    const auto found = ofKind->second.find(name);
    return found == ofKind->second.end() ? nullptr : &found->second;
}

std::vector<const AssetEntry*> AssetPack::Entries(std::string_view kind) const {
    std::vector<const AssetEntry*> entries;
    if (const auto ofKind = m_Entries.find(kind); ofKind != m_Entries.end()) {
        for (const auto& [name, entry] : ofKind->second) entries.push_back(&entry);
    }
    return entries;
}

std::string AssetPack::Read(const std::string& path) const {
    if (const auto found = m_MemoryFiles.find(path); found != m_MemoryFiles.end()) return found->second;

    const std::scoped_lock reading(m_ArchiveMutex);
    zip_stat_t info;
    // The size is checked before a buffer is allocated from it; a pack without an archive ends
    // here too.
    if (!m_Archive || zip_stat(m_Archive.get(), path.c_str(), 0, &info) != 0 || info.size > k_MaxFileSize) {
        throw std::runtime_error(path + ": not in its content pack");
    }
    // Declared after the lock, so the file is closed before the lock is released.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_Archive.get(), info.index, 0),
                                                                 zip_fclose);
    std::string bytes(info.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) {
        throw std::runtime_error(path + ": damaged in its content pack");
    }
    return bytes;
}

void AssetPack::DropLoaded() {
    // Assets still held elsewhere live on, and the index entries stay, so Find can load them
    // again.
    m_Loaded.clear();
    m_Used.clear();
    m_ParsedFiles.clear();
}
