/*
 * Checks how the game settles on a language and what depends on it: font, text size and the marks
 * in numbers. The language, the font and the locale override are shared by the whole program, so
 * the fixture restores them after each test. Unknown means that no language has been settled yet,
 * and makes the next query look at the store and the device again.
 */
#include "engine/os/Device.h"
#include "engine/ui/Text.h"
#include "game/app/GameRulesHost.h"
#include "game/core/TextFormat.h"
#include "game/text/FontChanger.h"
#include "game/text/FontManager.h"
#include "game/text/LanguageUtils.h"
#include "game/text/LocalNumbers.h"
#include "tests/support/RulesTest.h"

namespace {
class LanguageTest : public RulesTest {
protected:
    ~LanguageTest() override {
        Device::Override().locale = m_Locale;
        LanguageUtils::SetLanguage(SystemLanguage::English);
        FontManager::UseCurrentLanguage();
        // This comes last, because SetLanguage has just settled on English and the next test must
        // be able to choose anew.
        LanguageUtils::staticSystemLanguage = SystemLanguage::Unknown;
    }

private:
    std::optional<std::string> m_Locale = Device::Override().locale;
};

TEST_F(LanguageTest, TakesTheStoredChoiceElseTheDevicesElseEnglish) {
    // A stored "french" is accepted despite its case and left as written. "no language" names
    // none, so the device decides and its answer replaces the stored text.
    const struct {
        std::string stored, locale, storedAfter;
        int index;
    } cases[] = {{"", "ko_KR", "Korean", 1},       {"", "de_DE", "English", 0},
                 {"", "zh_CN", "Chinese", 3},      {"", "zh_TW", "ChineseTraditional", 4},
                 {"french", "ko_KR", "french", 5}, {"no language", "ja_JP", "Japanese", 2}};
    for (const auto& each : cases) {
        // Without this, the language found for the previous case would be kept and the new store
        // and locale ignored.
        LanguageUtils::staticSystemLanguage = SystemLanguage::Unknown;
        Store().SetString("language", each.stored);
        Device::Override().locale = each.locale;
        EXPECT_EQ(LanguageUtils::GetGameLanguageIndex(), each.index) << each.locale;
        EXPECT_EQ(Store().GetString("language"), each.storedAfter);
    }
}

TEST_F(LanguageTest, FontSizesAlwaysDeriveFromTheFirstSize) {
    const auto root = Build(R"(<FontManager languageFontArray="Korean,RixMiniBusR Japanese,GenEiGothic"
                                            fontSizeRateArray="RixMiniBusR,1.5 GenEiGothic,2">
        <Text with="FontChanger" fontSize="27" shrink="false" fontSizeOffsetArray="GenEiGothic,-1"/></FontManager>)");
    FontManager::Instance().Init();
    using enum SystemLanguage;
    // From 27, Korean gives 27 * 1.5 = 40.5, shown as 40, and Japanese 27 * 2 - 1 = 53. English
    // has no rate and keeps 27. Korean comes round again to show that sizes do not build on each
    // other.
    for (const auto& [language, size] : {std::pair(Korean, 40), {Japanese, 53}, {English, 27}, {Korean, 40}}) {
        LanguageUtils::SetLanguage(language);
        root->GetInChildren<FontChanger>()->Reset();
        EXPECT_EQ(root->GetInChildren<Text>()->FontSize(), size);
    }
}
TEST_F(LanguageTest, EveryPlainNumberTakesTheMarksOfTheLanguageAndAnAmountKeepsItsNotation) {
    GameRulesHost::InstallForRun();
    // French groups digits and sets off the percent sign with a no-break space, which a plain
    // space would not match. The amount with a notation reads "1.50 K" throughout.
    const std::pair<SystemLanguage, std::string> cases[] = {
        {SystemLanguage::English, "1.5 s | 12.3 | 1,234 | 12.50% | 1.50 K"},
        {SystemLanguage::French, "1,5 s | 12,3 | 1\u00A0234 | 12,50\u00A0% | 1.50 K"},
        {SystemLanguage::Spanish, "1,5 s | 12,3 | 1.234 | 12,50\u00A0% | 1.50 K"},
        {SystemLanguage::Korean, "1.5 s | 12.3 | 1,234 | 12.50% | 1.50 K"},
    };
    for (const auto& [language, expected] : cases) {
        LanguageUtils::SetLanguage(language);
        EXPECT_EQ(Format("{0} s | {1:N1} | {2:N0} | ", 1.5, 12.34, 1234) + LocalNumbers::Percent(12.5, 2) +
                      Format(" | {0}", NumberSet(1.5f, 1)),
                  expected);
    }
}
}  // namespace
