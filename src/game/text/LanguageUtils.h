#pragma once

#include <array>
#include <string_view>

#include "game/core/GameLanguage.h"
#include "game/text/SystemLanguage.h"

/// The seven languages, and which one the game speaks: the stored choice, else the device's, else English.
/// A language's index is its column in the text sheets. `EnumName(language)` gives its stored name.
class LanguageUtils {
public:
    static constexpr std::array<SystemLanguage, k_GameLanguageCount> languageArray{SystemLanguage::English,
                                                                                   SystemLanguage::Korean,
                                                                                   SystemLanguage::Japanese,
                                                                                   SystemLanguage::Chinese,
                                                                                   SystemLanguage::ChineseTraditional,
                                                                                   SystemLanguage::French,
                                                                                   SystemLanguage::Spanish};
    static constexpr std::array<std::string_view, k_GameLanguageCount> languageNameArray{
        "English", "한국어", "日本語", "简体中文", "繁體中文", "Français", "Español"};
    static constexpr std::array<std::string_view, k_GameLanguageCount> cultureInfoArray{
        "en-US", "ko-KR", "ja-JP", "zh-CN", "zh-HK", "fr-FR", "es-ES"};

    /// The language last stored in this run.
    static inline SystemLanguage staticSystemLanguage = SystemLanguage::Unknown;

    /// Chooses and stores one when none is stored.
    static SystemLanguage GetLanguage();
    /// Stores English for a language that is not in the table.
    static void SetLanguage(SystemLanguage language);
    static void ResetLanguage();
    /// Stores the language, reloads the texts and goes to the title scene.
    static void ChangeLanguage(SystemLanguage language);
    static SystemLanguage GetSystemLanguage();

    /// -1 for a language that is not in the table.
    static int GetGameLanguageIndex();
    static int GetGameLanguageIndex(SystemLanguage language);
    /// English for an index outside the table.
    static SystemLanguage GetGameLanguage(int index);
    static std::string_view GetGameLanguageText();
};
