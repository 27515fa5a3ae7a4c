/*
 * Indexes the configured rows by language and by font slot in Init, then answers lookups from
 * those maps. What has no row falls back to Arial, a rate or spacing of 1, or a null font. Init
 * must run before FontChanger can do anything, since it checks isInitialized.
 */
#include "game/text/FontManager.h"

#include "engine/text/Fonts.h"
#include "engine/ui/Text.h"
#include "game/text/LanguageUtils.h"

DEFINE_COMPONENT(FontManager)

void FontManager::Init() {
    if (std::exchange(m_IsInitialized, true)) return;
    // With two rows for one language, emplace keeps the first, as FirstInfo does for the other
    // tables.
    for (const LanguageFontInfo& info : languageFontArray) m_LanguageFonts.emplace(info.language, info.fontType);
    for (const FontType type : k_FontTypeArray) {
        const auto* rate = FirstInfo(fontSizeRateArray, &FontSizeRateInfo::fontType, type);
        const auto* spacing = FirstInfo(lineSpacingArray, &LineSpacingInfo::fontType, type);
        m_FontContainers[type] = {rate ? rate->sizeRate : 1, spacing ? spacing->lineSpacing : 1};
    }
    UseCurrentLanguage();
}

void FontManager::UseCurrentLanguage() {
    static constexpr std::array<std::string_view, k_GameLanguageCount> k_Codes{"en", "ko", "ja", "zh",
                                                                               "zt", "fr", "es"};
    // The codes follow the order of the game's language table, so index 3 gives "zh". An index of
    // -1, for a language outside the table, is raised to 0 and gives "en".
    Fonts::SetLanguage(k_Codes[static_cast<size_t>(std::max(0, LanguageUtils::GetGameLanguageIndex()))]);
    Text::ReloadAll();
}

FontType FontManager::GetFontType(SystemLanguage language) const {
    return m_LanguageFonts.contains(language) ? m_LanguageFonts.at(language) : FontType::Arial;
}

float FontManager::GetFontSizeRate(FontType fontType) const {
    return m_FontContainers.contains(fontType) ? m_FontContainers.at(fontType).sizeRate : 1;
}

float FontManager::GetLineSpacing(FontType fontType) const {
    return m_FontContainers.contains(fontType) ? m_FontContainers.at(fontType).lineSpacing : 1;
}

const Font* FontManager::GetFont(FontType fontType) {
    if (!m_FontContainers.contains(fontType)) return nullptr;
    const Font*& font = m_FontContainers.at(fontType).font;
    // The reference writes the result into the container, so a found font is searched for once.
    // The pointer leads into fontArray, which must not grow or shrink afterwards.
    if (!font) font = LoadFont(k_FontFileNameArray[static_cast<size_t>(fontType)]);
    return font;
}

const Font* FontManager::LoadFont(std::string_view name) const {
    return FirstInfo(fontArray, &Font::name, std::string(name));
}
