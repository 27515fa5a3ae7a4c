/*
 * Numbers the pages, counts those alive and gathers the ids of destroyed ones until they are
 * taken.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <mutex>

namespace {
std::uint64_t g_LastId = 0;
std::atomic<int> g_Live = 0;

/// A bundle's last sprites may be let go on whichever thread held them.
std::mutex g_RetiredLock;
std::vector<std::uint64_t> g_Retired;
int g_Listeners = 0;
}  // namespace

Texture::Texture() : m_Id(++g_LastId) {
    ++g_Live;
}

Texture::~Texture() {
    --g_Live;
    const std::scoped_lock lock(g_RetiredLock);
    if (g_Listeners > 0) g_Retired.push_back(m_Id);
}

std::vector<std::uint64_t> Texture::TakeRetired() {
    const std::scoped_lock lock(g_RetiredLock);
    // Swapping in an empty list under the lock hands out each id once.
    return std::exchange(g_Retired, {});
}

void Texture::NoteRetired(bool note) {
    const std::scoped_lock lock(g_RetiredLock);
    g_Listeners += note ? 1 : -1;
    // With the last listener gone, nobody would take the ids still waiting.
    if (g_Listeners == 0) g_Retired.clear();
}

int Texture::LiveCount() {
    return g_Live;
}
