/*
 * Brings a run of the game up and takes it down again. The constructor reads the settings, mounts
 * the built-in content, creates the services and installs the rules host, and Begin then loads a
 * scene. The destructor ends the world in two steps around the end of the services.
 */
#include "game/app/Launch.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/app/GameRulesHost.h"
#include "services/Services.h"

namespace {

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): no other thread runs yet
    // A path cannot be built from a null pointer, so an unset variable becomes an empty path.
    return value ? value : "";
}

std::filesystem::path UserDataFolder() {
    // A relative or unset XDG_DATA_HOME is passed over. With only HOME=/home/me the result is
    // /home/me/.local/share/torvanax.
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "torvanax";
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share/torvanax";
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir.");
}

}  // namespace

Launch::Launch(const Options& options) {
    Settings settings = options.settingsFile.empty() ? Settings{} : Settings::Load(options.settingsFile);
    Assets::Mount(ShippedContent::OpenBuiltIn());
    m_Services = std::make_unique<Services>(std::move(settings),
                                            options.dataFolder.empty() ? UserDataFolder() : options.dataFolder,
                                            ShippedContent::Folder());
    GameRulesHost::InstallForRun();
}

Launch::~Launch() {
    // Quitting saves, so it has to run while the services, which hold the data folder, still
    // exist.
    World::Quit();
    m_Services.reset();
    World::Reset();
    Assets::UnmountAll();
}

void Launch::Begin(std::string_view scene) const {
    if (scene != k_FirstScene) Assets::Mount(ShippedContent::OpenTestContent());
    Scenes::LoadNow(std::string(scene));
}
