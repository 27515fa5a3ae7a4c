#include "engine/os/Device.h"

#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <fmt/format.h>

std::string Device::Locale() {
    if (Override().locale) return *Override().locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (locale.find('_') != std::string::npos) return locale.substr(0, locale.find_first_of(".@"));
    }
    return "en_US";
}

std::string Device::Id() {
    if (Override().id) return *Override().id;
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    return fmt::format("{:016x}", std::hash<std::string>()("torvanax " + machine));
}

std::uint64_t Device::FreeBytes(const std::filesystem::path& folder) {
    if (Override().freeBytes) return *Override().freeBytes;
    std::error_code error;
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
