/*
 * Fits a Text to the font slot of the current language, once when the game has started and again
 * at any later Reset. The first Reset that finds the FontManager ready remembers the label's own
 * size and weight. Later ones work from those values, so repeated language changes do not scale an
 * already scaled size.
 */
#include "game/text/FontChanger.h"

#include "engine/ui/Text.h"
#include "game/app/GameBase.h"
#include "game/text/FontManager.h"
#include "game/text/LanguageUtils.h"

DEFINE_COMPONENT(FontChanger)

void FontChanger::OnCreated() {
    GameBase::Instance().AddStartGameDoneCallback({this, &FontChanger::Reset});
}

void FontChanger::Reset() {
    FontManager& fonts = FontManager::Instance();
    if (!fonts.isInitialized() || !fonts.CanUseFontManager()) return;
    const Ref<Text> label = Get<Text>();
    if (!m_PrevFontType) {
        m_BaseSize = label->FontSize();
        m_IsBaseBold = label->IsBold();
    }

    const SystemLanguage language = LanguageUtils::GetLanguage();
    const auto* chosen = FirstInfo(overrideLanguageFontArray, &LanguageFontInfo::language, language);
    const FontType type = chosen ? chosen->fontType : fonts.GetFontType(language);
    // Stores the new slot and compares the old one in one step. Two languages that share a slot
    // need no further work.
    if (std::exchange(m_PrevFontType, type) == type) return;

    if (!label->Shrinks()) {
        const auto* offset = FirstInfo(fontSizeOffsetArray, &FontSizeOffsetInfo::fontType, type);
        // The offset is added after rounding: base 30, rate 0.9 and offset -2 give 27 - 2 = 25.
        label->SetFontSize(std::nearbyint(fonts.GetFontSizeRate(type) * m_BaseSize) +
                           static_cast<float>(offset ? offset->sizeOffset : 0));
    }
    if (const auto* spacing = FirstInfo(lineSpacingArray, &LineSpacingInfo::fontType, type)) {
        label->SetLineSpacing(spacing->lineSpacing);
    } else if (fonts.GetLineSpacing(type) != 1) {
        label->SetLineSpacing(fonts.GetLineSpacing(type));
    }
    const Font* font = fonts.GetFont(type);
    label->SetBold(m_IsBaseBold || (font && font->bold));
}
