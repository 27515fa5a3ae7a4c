#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class AssetPack;

/// A loaded asset. It is shared, so it outlives the unloading of its pack for as long as anything uses it.
///
/// An asset class has `static constexpr std::string_view k_Kind` and `static Asset<T> Load(const AssetEntry&)`.
template <class T>
using Asset = std::shared_ptr<const T>;

/// An asset class with `static constexpr bool k_DroppedWhenUnused = true` is cheap to load again and dear to keep, so
/// its pack keeps it only while something else holds it: a sound of a scene left behind goes with the scene.
template <class T>
concept DroppedWhenUnused = requires { requires T::k_DroppedWhenUnused; };

/// One line of a pack's index.
struct AssetEntry {
    std::string kind, name;
    std::string path;     ///< Of its bytes inside the pack; several entries may share one file.
    std::string source;   ///< The file it was built from, for messages.
    std::string details;  ///< Whatever its kind needs beyond the bytes.
    AssetPack* pack = nullptr;

    std::string Read() const;
};

/// A zip of built content with an index: the built-in content, or one bundle.
class AssetPack : public std::enable_shared_from_this<AssetPack> {
public:
    /// Throws when the file is missing or damaged.
    static std::shared_ptr<AssetPack> Open(const std::filesystem::path& file);
    /// An empty pack, to be filled with `Add`.
    static std::shared_ptr<AssetPack> InMemory();

    void Add(std::string kind, std::string name, std::string bytes, std::string details = {});

    const AssetEntry* FindEntry(std::string_view kind, std::string_view name) const;
    /// Sorted by name.
    std::vector<const AssetEntry*> Entries(std::string_view kind) const;
    /// May run on several threads at once, while nothing is added.
    std::string Read(const std::string& path) const;

    /// Loads the asset on first use; null when the pack has none of that name.
    template <class T>
    Asset<T> Find(std::string_view name) {
        const AssetEntry* entry = FindEntry(T::k_Kind, name);
        if (!entry) return nullptr;
        if constexpr (DroppedWhenUnused<T>) {
            std::weak_ptr<const void>& used = m_Used[entry];
            if (const std::shared_ptr<const void> alive = used.lock()) return std::static_pointer_cast<const T>(alive);
            Asset<T> loaded = T::Load(*entry);
            used = loaded;
            return loaded;
        } else {
            std::shared_ptr<const void>& loaded = m_Loaded[entry];
            if (!loaded) loaded = T::Load(*entry);
            return std::static_pointer_cast<const T>(loaded);
        }
    }

    /// Lets the entries that share a file share its parsed form.
    std::shared_ptr<const void>& ParsedFile(const std::string& path) { return m_ParsedFiles[path]; }

    /// Forgets what was loaded. An asset may hold on to its pack, so this must happen before the pack is dropped.
    void DropLoaded();

private:
    using EntriesByName = std::map<std::string, AssetEntry, std::less<>>;

    void ReadIndex();

    std::shared_ptr<struct zip> m_Archive;
    /// An archive reads one file at a time.
    mutable std::mutex m_ArchiveMutex;
    std::map<std::string, std::string> m_MemoryFiles;
    std::map<std::string, EntriesByName, std::less<>> m_Entries;
    std::map<const AssetEntry*, std::shared_ptr<const void>> m_Loaded;
    std::map<const AssetEntry*, std::weak_ptr<const void>> m_Used;
    std::map<std::string, std::shared_ptr<const void>> m_ParsedFiles;
};

/// A plain text, such as a sheet.
struct TextAsset {
    static constexpr std::string_view k_Kind = "text";
    static Asset<TextAsset> Load(const AssetEntry& entry) { return std::make_shared<TextAsset>(entry.Read()); }

    std::string text;
};
