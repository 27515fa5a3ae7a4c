/*
 * Keeps two switches of the title in the preference store as the words "on" and "off", through one
 * shared pair of helpers.
 */
#include "game/app/title/TitleBgmPlayerPrefs.h"

#include "services/Services.h"
#include "services/store/PreferenceStore.h"

namespace {
constexpr auto k_BgmKey = "titleBgmOn";
constexpr auto k_SoundKey = "titleSoundOn";

bool IsOn(const char* key) {
    const std::string value = Services::Instance().preferences->GetString(key);
    // An empty value counts as on, which gives the default; any other text than "on" counts as
    // off.
    return value.empty() || value == "on";
}

void Switch(const char* key, bool on) {
    Services::Instance().preferences->SetString(key, on ? "on" : "off");
}
}  // namespace

bool TitleBgmPlayerPrefs::titleBgmOn() {
    return IsOn(k_BgmKey);
}

bool TitleBgmPlayerPrefs::titleSoundOn() {
    return IsOn(k_SoundKey);
}

void TitleBgmPlayerPrefs::SetTitleBgmOn(bool on) {
    Switch(k_BgmKey, on);
}

void TitleBgmPlayerPrefs::SetTitleSoundOn(bool on) {
    Switch(k_SoundKey, on);
}
