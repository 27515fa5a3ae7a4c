/*
 * Keeps one program-wide list of mounted packs and answers lookups by walking it from the front,
 * where the latest mount sits, so a newer pack's entry hides an older one of the same kind and
 * name. Mounting and unmounting both raise a counter, by which a caller can tell that an earlier
 * result may be out of date.
 */
#include "engine/assets/Assets.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {
std::vector<std::shared_ptr<AssetPack>> g_Packs;
int g_Version = 0;
}  // namespace

void Assets::Mount(std::shared_ptr<AssetPack> pack) {
    g_Packs.insert(g_Packs.begin(), std::move(pack));
    ++g_Version;
}

void Assets::Unmount(const std::shared_ptr<AssetPack>& pack) {
    const std::shared_ptr<AssetPack> going = pack;  // The argument may be an element of the list.
    std::erase(g_Packs, going);
    if (going) going->DropLoaded();
    ++g_Version;
}

void Assets::UnmountAll() {
    while (!g_Packs.empty()) Unmount(g_Packs.back());
}

const std::vector<std::shared_ptr<AssetPack>>& Assets::Packs() {
    return g_Packs;
}

int Assets::Version() {
    return g_Version;
}

const AssetEntry* Assets::FindEntry(std::string_view kind, std::string_view name) {
    for (const auto& pack : g_Packs) {
        if (const AssetEntry* entry = pack->FindEntry(kind, name)) return entry;
    }
    return nullptr;
}

std::vector<const AssetEntry*> Assets::Entries(std::string_view kind) {
    std::vector<const AssetEntry*> entries;
    // Nothing is hidden here: a name that several packs share is listed once for each, the latest
    // pack's first.
    for (const auto& pack : g_Packs) std::ranges::copy(pack->Entries(kind), std::back_inserter(entries));
    return entries;
}

void Assets::ThrowMissing(std::string_view kind, std::string_view name) {
    throw std::invalid_argument(fmt::format("there is no {} \"{}\" in the loaded content", kind, name));
}
