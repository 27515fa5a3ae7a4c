#pragma once

#include "engine/scene/Component.h"
#include "game/text/SystemLanguage.h"

/// The game's font slots.
enum class FontType { Arial, VelqaGothicB, RixMiniBusR, GenEiGothic, BOMBARD, SharpChinese };

/// What fills a slot: a cut of the engine's typefaces, which pick their own regional forms.
struct Font {
    std::string name;
    bool bold = false;

    RECORD(Font, FIELDS(name, bold))
};

struct LanguageFontInfo {
    SystemLanguage language = SystemLanguage::English;
    FontType fontType = FontType::Arial;

    RECORD(LanguageFontInfo, FIELDS(language, fontType))
};

struct FontSizeRateInfo {
    FontType fontType = FontType::Arial;
    float sizeRate = 1;

    RECORD(FontSizeRateInfo, FIELDS(fontType, sizeRate))
};

struct LineSpacingInfo {
    FontType fontType = FontType::Arial;
    float lineSpacing = 1;

    RECORD(LineSpacingInfo, FIELDS(fontType, lineSpacing))
};

struct FontSizeOffsetInfo {
    FontType fontType = FontType::Arial;
    int sizeOffset = 0;

    RECORD(FontSizeOffsetInfo, FIELDS(fontType, sizeOffset))
};

/// The first row whose member has that value, or null.
template <class Info, class Key>
const Info* FirstInfo(const std::vector<Info>& rows, Key Info::* member, const Key& value) {
    const auto found = std::ranges::find(rows, value, member);
    return found == rows.end() ? nullptr : &*found;
}
