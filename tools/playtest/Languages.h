#pragma once

#include <map>
#include <string>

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
