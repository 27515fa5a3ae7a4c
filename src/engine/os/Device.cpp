/*
 * Answers questions about the machine from the environment, the system and SDL. Where an override
 * exists it is looked at first, and it stays in force until it is cleared, since all calls share
 * one static object.
 */
#include "engine/os/Device.h"

#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/os/Clock.h"
#include "engine/os/Random.h"

namespace {
utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}
}  // namespace

std::string Device::Locale() {
    if (Override().locale) return *Override().locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        // "de_DE.UTF-8" becomes "de_DE". Values without an underscore, such as "C", are passed
        // over for the next variable.
        if (locale.find('_') != std::string::npos) return locale.substr(0, locale.find_first_of(".@"));
    }
    return "en_US";
}

std::string Device::Id() {
    if (Override().id) return *Override().id;
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    // The prefix is part of the hash, so changing it would change the id of every machine.
    return fmt::format("{:016x}", std::hash<std::string>()("torvanax " + machine));
}

// Each call draws two numbers from the game's stream, so adding or removing a call shifts all
// later draws.
std::string Device::NewGuid() {
    // The clock keeps ids apart when a seeded game is restarted and draws the same numbers again.
    const std::uint64_t high = Random::Game().Next() ^ Clock::UtcNow().time_since_epoch().count();
    const std::uint64_t low = Random::Game().Next();
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    // The positions count the dashes already inserted, so they must go in ascending order; the
    // groups come out as 8-4-4-4-12 digits.
    for (const size_t dash : {8U, 13U, 18U, 23U}) text.insert(dash, "-");
    return text;
}

std::string Device::OperatingSystem() {
    const utsname name = SystemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string Device::Model() {
    return SystemName().machine;
}

std::uint64_t Device::FreeBytes(const std::filesystem::path& folder) {
    if (Override().freeBytes) return *Override().freeBytes;
    std::error_code error;
    // With an error code, `space` does not throw but sets its fields to the largest number.
    return std::filesystem::space(folder, error).available;
}

void Device::OpenUrl(const std::string& url) {
    if (Override().openUrl) return Override().openUrl(url);
    SDL_OpenURL(url.c_str());
}

void Device::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Device::Overrides& Device::Override() {
    static Overrides overrides;
    return overrides;
}
