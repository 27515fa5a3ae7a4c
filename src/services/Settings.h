#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A mistake in a settings file; `what()` starts with the file and the line.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every host, key and token of the game. The defaults name no host, so with them no socket is ever opened.
/// settings.example.toml explains each value.
struct Settings {
    /// Reads a TOML file. Throws SettingsError on bad syntax, an unknown key or an unusable value.
    static Settings Load(const std::filesystem::path& file);
    /// The same for text in hand; `file` is named in errors, and relative paths start from its folder.
    static Settings Parse(std::string_view text, const std::filesystem::path& file);

    struct Network {
        std::filesystem::path caFile;  ///< Empty: the system's certificates.
        /// The most that one answer may hold when nothing tells how large it should be.
        std::int64_t maxDownloadBytes = std::int64_t{64} << 20;
    } network;

    struct Content {
        std::string url;             ///< Ends in "/". Empty: the shipped bundles.
        std::string clearCountsUrl;  ///< A folder, without a final "/". Empty: no clear counts are fetched.
    } content;

    struct TimeServer {
        std::string host;
        std::uint16_t port = 123;
    };
    std::vector<TimeServer> timeServers;  ///< Empty: the device clock.

    struct Account {
        std::string webUrl;  ///< Where "/terms/60" and the other pages live, without a final "/".
        std::string pushSender;
    } account;

    struct SavedGames {
        std::filesystem::path folder;  ///< Empty: "cloud" in the data folder.
        /// Has a default so that saved games move between installs. It is no protection.
        std::string scramblingKey = "torvanax-saved-game";
    } savedGames;

    struct Ads {
        std::map<std::string, std::string> units;  ///< Ad unit ids by placement name.
        std::string offerwallKey;
        /// The billboards' app keys, 24 hexadecimal digits each; empty: the boards play the game's own clips.
        std::string billboardAndroidKey;
        std::string billboardIosKey;
        /// The Android key that a development build on the desktop uses.
        std::string billboardTestAndroidKey;

        /// A placement without a unit of its own goes by its name.
        std::string UnitOf(const std::string& placement) const;
    } ads;

    struct Records {
        std::filesystem::path file;  ///< Empty: log records and attribution events are dropped.
        std::int64_t maxBytes = std::int64_t{4} << 20;
    } records;

    struct Attribution {
        std::string appToken;
        std::string appSecret;
        std::map<std::string, std::string> eventTokens;  ///< An event without a token goes by its name.
    } attribution;

    struct DeveloperLog {
        std::string host;  ///< May carry a port. Empty: the log is off.
        std::string region;
        std::string path = "/";
        std::string accessKey;
        std::string secretKey;
        double periodSeconds = 1;
        std::int64_t timeoutSeconds = 10;
    } developerLog;

    /// The developer's panel and the test values that some of its entries send.
    struct Debug {
        bool panel = false;  ///< False: nothing reaches the panel.
        std::string testUser;
        std::string testToken;
        std::string pushTitle = "Test";
        std::string pushPayload = "{}";
        std::string homePage;  ///< Without a final "/". Empty: the web view is not opened.
    } debug;
};
