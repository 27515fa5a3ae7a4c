#include "engine/os/Device.h"
#include "engine/ui/Text.h"
#include "game/text/FontChanger.h"
#include "game/text/FontManager.h"
#include "game/text/LanguageUtils.h"
#include "tests/support/RulesTest.h"

namespace {
class LanguageTest : public RulesTest {
protected:
    ~LanguageTest() override {
        Device::Override().locale = m_Locale;
        LanguageUtils::SetLanguage(SystemLanguage::English);
        FontManager::UseCurrentLanguage();
        LanguageUtils::staticSystemLanguage = SystemLanguage::Unknown;
    }

private:
    std::optional<std::string> m_Locale = Device::Override().locale;
};

TEST_F(LanguageTest, TakesTheStoredChoiceElseTheDevicesElseEnglish) {
    const struct {
        std::string stored, locale, storedAfter;
        int index;
    } cases[] = {{"", "ko_KR", "Korean", 1},       {"", "de_DE", "English", 0},
                 {"", "zh_CN", "Chinese", 3},      {"", "zh_TW", "ChineseTraditional", 4},
                 {"french", "ko_KR", "french", 5}, {"no language", "ja_JP", "Japanese", 2}};
    for (const auto& each : cases) {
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
    for (const auto& [language, size] : {std::pair(Korean, 40), {Japanese, 53}, {English, 27}, {Korean, 40}}) {
        LanguageUtils::SetLanguage(language);
        root->GetInChildren<FontChanger>()->Reset();
        EXPECT_EQ(root->GetInChildren<Text>()->FontSize(), size);
    }
}
}  // namespace
