#pragma once

#include "engine/assets/AssetPack.h"

/// Finds assets by name in all mounted packs, the latest first.
class Assets {
public:
    static void Mount(std::shared_ptr<AssetPack> pack);
    static void Unmount(const std::shared_ptr<AssetPack>& pack);
    static void UnmountAll();
    static const std::vector<std::shared_ptr<AssetPack>>& Packs();
    /// Changes whenever a pack is mounted or unmounted.
    static int Version();

    static const AssetEntry* FindEntry(std::string_view kind, std::string_view name);
    static std::vector<const AssetEntry*> Entries(std::string_view kind);

    /// Null when no mounted pack has it.
    template <class T>
    static Asset<T> Find(std::string_view name) {
        const AssetEntry* entry = FindEntry(T::k_Kind, name);
        return entry ? entry->pack->Find<T>(name) : nullptr;
    }

    /// Throws when no mounted pack has it.
    template <class T>
    static Asset<T> Get(std::string_view name) {
        Asset<T> asset = Find<T>(name);
        if (!asset) ThrowMissing(T::k_Kind, name);
        return asset;
    }

private:
    [[noreturn]] static void ThrowMissing(std::string_view kind, std::string_view name);
};
