/*
 * Exposes the state of the engine and the process rather than that of the player, so nothing here
 * waits for a loaded save.
 */
#include <filesystem>

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

/// What the process holds open to the network or to other programs, as the kernel lists it.
int CountSockets() {
    // Each entry in the folder is a link, and a socket's target starts with "socket:", while files
    // and pipes have other targets. With the error code, a folder that cannot be opened counts as
    // 0, and a descriptor whose link cannot be read yields an empty path and is passed over.
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error).native().starts_with("socket:")) ++count;
    }
    return count;
}

const Value k_Scene("scene", [] { return Scenes::MainName(); });
const Value k_Time("time", [] { return Time::RealNow(); });
const Value k_TimeScale("timeScale", [] { return Time::Scale(); });
const Value k_Objects("objects", [] { return Objects::All().size(); });
const Value k_Quitting("quitting", [] { return World::IsQuitRequested(); });
const Value k_Sockets("sockets", &CountSockets);
const Value k_Preference("preference.",
                         [](const std::string& key) { return Services::Instance().preferences->GetString(key); });

}  // namespace
