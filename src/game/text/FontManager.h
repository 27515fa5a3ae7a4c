#pragma once

#include <array>
#include <map>

#include "engine/scene/PrefabSingleton.h"
#include "game/text/FontInfo.h"

/// Says which font, size rate and line spacing each language has. It lives for the whole run.
class FontManager : public PrefabSingleton<FontManager> {
public:
    using FontType = ::FontType;

    static constexpr PrefabAttribute k_Prefab{"Singletons/FontManager"};
    static constexpr std::array k_FontTypeArray{FontType::Arial,       FontType::VelqaGothicB, FontType::RixMiniBusR,
                                                FontType::GenEiGothic, FontType::BOMBARD,      FontType::SharpChinese};
    static constexpr std::array<std::string_view, 6> k_FontFileNameArray{
        "Arial.ttf", "VelqaGothicB", "RixMiniBusR", "GenEiGothicN-U-KL", "BOMBARD_", "Sharp_chinese"};

    /// By file name.
    std::vector<Font> fontArray;
    std::vector<LanguageFontInfo> languageFontArray;
    std::vector<FontSizeRateInfo> fontSizeRateArray;
    std::vector<LineSpacingInfo> lineSpacingArray;

    /// Only the first call does anything.
    void Init();
    bool isInitialized() const { return m_IsInitialized; }
    bool CanUseFontManager() const { return !m_LanguageFonts.empty(); }
    /// Gives all text the current language's character forms and line breaks, and looks every text id up again.
    static void UseCurrentLanguage();

    FontType GetFontType(SystemLanguage language) const;
    float GetFontSizeRate(FontType fontType) const;
    float GetLineSpacing(FontType fontType) const;
    // Null when there is no such font.
    const Font* GetFont(FontType fontType);
    const Font* GetFont(SystemLanguage language) { return GetFont(GetFontType(language)); }
    const Font* LoadFont(std::string_view name) const;

    COMPONENT(FontManager, Component, FIELDS(fontArray, languageFontArray, fontSizeRateArray, lineSpacingArray))

protected:
    void OnCreated() override { Object().KeepAcrossScenes(); }

private:
    struct FontContainer {
        float sizeRate = 1;
        float lineSpacing = 1;
        const Font* font = nullptr;
    };

    std::map<SystemLanguage, FontType> m_LanguageFonts;
    std::map<FontType, FontContainer> m_FontContainers;
    bool m_IsInitialized = false;
};
