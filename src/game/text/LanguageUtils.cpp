/*
 * Decides which language the game uses and remembers it as an enum name in the preferences. A
 * readable stored name wins; otherwise the language in memory, or else the device's locale, is
 * chosen and stored. SetLanguage passes its input through the game's language table, and positions
 * in that table are what the rest of the game exchanges.
 */
#include "game/text/LanguageUtils.h"

#include "engine/core/EnumNames.h"
#include "engine/os/Device.h"
#include "game/app/SceneLoader.h"
#include "game/app/bundles/TableLoader.h"
#include "game/core/StringUtils.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"

namespace {
constexpr std::string_view k_PreferenceKey = "language";

PreferenceStore& Preferences() {
    return *Services::Instance().preferences;
}

// An empty or unrecognised name gives nothing, which sends GetLanguage to its fallback.
std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
    for (size_t value = 0; !name.empty() && value < k_EnumNames<SystemLanguage>.size(); ++value) {
        if (EqualsIgnoreCase(k_EnumNames<SystemLanguage>[value], name)) return static_cast<SystemLanguage>(value);
    }
    return std::nullopt;
}
}  // namespace

SystemLanguage LanguageUtils::GetLanguage() {
    // The stored name is not checked against languageArray, so the index lookup can still give -1
    // for it.
    if (const auto stored = LanguageNamed(Preferences().GetString(k_PreferenceKey))) return *stored;
    // A read can therefore write: without a usable preference, the first call stores one.
    SetLanguage(staticSystemLanguage == SystemLanguage::Unknown ? GetSystemLanguage() : staticSystemLanguage);
    return staticSystemLanguage;
}

void LanguageUtils::SetLanguage(SystemLanguage language) {
    // The round trip through the index replaces an unsupported language: it gets -1, and
    // GetGameLanguage(-1) returns the first entry.
    staticSystemLanguage = GetGameLanguage(GetGameLanguageIndex(language));
    Preferences().SetString(k_PreferenceKey, std::string(EnumName(staticSystemLanguage)));
}

void LanguageUtils::ResetLanguage() {
    // The language in memory stays as it is. If it is not Unknown, the next GetLanguage in this
    // run stores it again without asking the device.
    Preferences().DeleteKey(k_PreferenceKey);
}

void LanguageUtils::ChangeLanguage(SystemLanguage language) {
    // Comes before the reload, so that GetLanguage already gives the new language when the reload
    // starts. The UI change and the return to the title wait in the callback.
    SetLanguage(language);
    TableLoader::ReloadText([] {
        GlobalUI::Instance().ChangeLanguage();
        GlobalUI::Instance().sceneLoader()->GotoTitle();
    });
}

SystemLanguage LanguageUtils::GetSystemLanguage() {
    using enum SystemLanguage;
    // The first match wins, so the longer Chinese prefixes must precede "zh": "zh_TW" gives
    // ChineseTraditional, while "zh_CN" falls through to Chinese.
    static constexpr std::pair<std::string_view, SystemLanguage> k_Prefixes[] = {{"zh_TW", ChineseTraditional},
                                                                                 {"zh_HK", ChineseTraditional},
                                                                                 {"zh_MO", ChineseTraditional},
                                                                                 {"zh", Chinese},
                                                                                 {"en", English},
                                                                                 {"ko", Korean},
                                                                                 {"ja", Japanese},
                                                                                 {"fr", French},
                                                                                 {"es", Spanish}};
    const std::string locale = Device::Locale();
    for (const auto& [prefix, language] : k_Prefixes) {
        if (locale.starts_with(prefix)) return language;
    }
    return Unknown;
}

int LanguageUtils::GetGameLanguageIndex() {
    return GetGameLanguageIndex(GetLanguage());
}

int LanguageUtils::GetGameLanguageIndex(SystemLanguage language) {
    const auto found = std::ranges::find(languageArray, language);
    return found == languageArray.end() ? -1 : static_cast<int>(found - languageArray.begin());
}

SystemLanguage LanguageUtils::GetGameLanguage(int index) {
    return languageArray[index >= 0 && index < k_GameLanguageCount ? static_cast<size_t>(index) : 0];
}

std::string_view LanguageUtils::GetGameLanguageText() {
    // The index is -1 for a language outside the table; max turns it into the first name instead
    // of a huge size_t.
    return languageNameArray[static_cast<size_t>(std::max(0, GetGameLanguageIndex()))];
}
