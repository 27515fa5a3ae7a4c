#include <regex>

#include <gmock/gmock.h>

#include "services/Settings.h"
#include "services/support/Files.h"

namespace {

TEST(SettingsTest, TheExampleChangesNothingUntilItsValuesAreTurnedOn) {
    const Settings off = Settings::Load("settings.example.toml");
    EXPECT_TRUE(off.content.url.empty() && off.timeServers.empty() && off.developerLog.host.empty() &&
                !off.debug.panel);

    const std::string text =
        std::regex_replace(*Files::Read("settings.example.toml"), std::regex("\n#([a-z])"), "\n$1");
    const Settings on = Settings::Parse(text, "/etc/game/settings.toml");
    EXPECT_EQ(on.content.url, "https://content.example.com/torvanax/");
    EXPECT_EQ(on.records.file, "/etc/game/records.jsonl");
    EXPECT_EQ(on.savedGames.folder, "/mnt/sync/torvanax");
    EXPECT_EQ(on.savedGames.scramblingKey, off.savedGames.scramblingKey);
    EXPECT_EQ(on.ads.UnitOf("AppOpen"), "unit-3");
    EXPECT_EQ(on.developerLog.path, "/prod/log");
    EXPECT_EQ(on.ads.billboardAndroidKey, "0123456789abcdef01234567");
    EXPECT_TRUE(off.ads.billboardAndroidKey.empty() && off.ads.billboardIosKey.empty());
    EXPECT_TRUE(on.debug.panel);
    EXPECT_EQ(on.debug.testToken.size(), 36);
}

TEST(SettingsTest, ATimeServerMayNameItsPort) {
    const auto servers = Settings::Parse("[time]\nservers = ['a', 'b:1230', '[::1]', '[::1]:7']", "s").timeServers;
    std::vector<std::string> read;
    for (const auto& [host, port] : servers) read.push_back(fmt::format("{} {}", host, port));
    EXPECT_THAT(read, testing::ElementsAre("a 123", "b 1230", "::1 123", "::1 7"));
}

TEST(SettingsTest, AMistakeNamesFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"[content]\nurl = ", "s.toml:2: "},
        {"[content]\n\nuri = 'https://a'", "s.toml:3: \"content.uri\" is not a setting"},
        {"[content]\nurl = 'http://example.com'", "s.toml:2: \"content.url\" must be an https address"},
        {"[content]\nurl = 'http://localhost@example.com'", "must be an https address"},
        {"[content]\nurl = 'http://127.0.0.1.example.com'", "must be an https address"},
        {"[time]\nservers = [\n'a',\n'b:99999']", "s.toml:4: \"time.servers\" needs a port"},
        {"[records]\nmax_bytes = 0", "s.toml:2: \"records.max_bytes\" must be a number above 0"},
        {"url = 'https://a'", "s.toml:1: \"url\" must be a table"},
        {"[ads]\nbillboard_ios_key = '0123456789abcdef0123456'", "\"ads.billboard_ios_key\" must be 24 hexadecimal"},
        {"[ads]\nbillboard_android_key = '0123456789abcdef0123456g'", "must be 24 hexadecimal digits"},
        {"[debug]\npanel = 'yes'", "s.toml:2: \"debug.panel\" must be true or false"},
        {"\n[developer_log]\nhost = 'a'", "s.toml:2: \"developer_log\" needs region"},
    };
    for (const auto& [text, complaint] : mistakes) {
        EXPECT_THAT([&] { Settings::Parse(text, "s.toml"); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
