#pragma once

#include "engine/scene/Component.h"
#include "game/text/FontInfo.h"

/// Gives the Text of its object the font, size and line spacing of the current language.
class FontChanger : public Component {
public:
    std::vector<LanguageFontInfo> overrideLanguageFontArray;
    std::vector<FontSizeOffsetInfo> fontSizeOffsetArray;
    std::vector<LineSpacingInfo> lineSpacingArray;

    void Reset();

    COMPONENT(FontChanger, Component, FIELDS(overrideLanguageFontArray, fontSizeOffsetArray, lineSpacingArray),
              ACTIONS(Reset))

protected:
    void OnCreated() override;

private:
    float m_BaseSize = 0;
    bool m_IsBaseBold = false;
    std::optional<FontType> m_PrevFontType;
};
