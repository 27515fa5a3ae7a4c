#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "game/text/LanguageUtils.h"
#include "tools/playtest/Script.h"

/// The device locale that makes the game pick the language of this code.
inline std::string LocaleOf(const std::string& code) {
    static const std::map<std::string, std::string> locales{{"en", "en_US"}, {"ko", "ko_KR"}, {"ja", "ja_JP"},
                                                            {"zh", "zh"},    {"zt", "zh_TW"}, {"fr", "fr_FR"},
                                                            {"es", "es_ES"}};
    const auto found = locales.find(code);
    if (found == locales.end()) Fail("\"{}\" is none of en ko ja zh zt fr es", code);
    return found->second;
}

/// The code that scripts use for one of the game's languages.
inline std::string CodeOf(SystemLanguage language) {
    // In the order of the game's languages.
    static constexpr std::array<const char*, k_GameLanguageCount> k_Codes{"en", "ko", "ja", "zh", "zt", "fr", "es"};
    const auto found = std::ranges::find(LanguageUtils::languageArray, language);
    if (found == LanguageUtils::languageArray.end()) Fail("the game speaks no language that a script knows");
    return k_Codes.at(static_cast<size_t>(found - LanguageUtils::languageArray.begin()));
}
