/*
 * Turns a TOML file into Settings, or throws a SettingsError that names the file and the line.
 * Load reads the text and Parse walks its two levels, sections and keys, wrapping each node in a
 * Value. Apply finds the reader for a full name such as "time.servers", and the reader checks the
 * type through the Value and stores the result. What the text leaves out keeps its default.
 */
#include "services/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "services/http/Url.h"
#include "services/support/Files.h"

namespace fs = std::filesystem;

namespace {

/// One value of the file. It knows where it stands, so that it can complain about itself.
class Value {
public:
    // Keeps references to the node and the path, so the parsed table and the path must outlive it.
    // The name is a copy, since callers pass ones they have just put together.
    Value(const toml::node& node, std::string name, const fs::path& file)
        : m_Node(node), m_Name(std::move(name)), m_File(file) {}

    // Gives, for example: settings.toml:12: "time.servers" must be a list.
    [[noreturn]] void Fail(std::string_view complaint) const {
        throw SettingsError(
            fmt::format("{}:{}: \"{}\" {}", m_File.string(), m_Node.source().begin.line, m_Name, complaint));
    }

    std::string Text() const {
        if (!m_Node.is_string()) Fail("must be a text in quotes");
        return m_Node.as_string()->get();
    }

    template <class Number>
    Number Positive() const {
        const auto number = m_Node.is_number() ? m_Node.value<Number>() : std::nullopt;
        // Written as "not above 0" so that TOML's nan is refused too: nan <= 0 is false and would
        // let it through.
        if (!number || !(*number > 0)) Fail("must be a number above 0");
        return *number;
    }

    /// Empty, or exactly this many hexadecimal digits.
    std::string HexKey(std::size_t digits) const {
        std::string key = Text();
        // The cast is needed because isxdigit is undefined for negative values, which a plain char
        // can hold.
        const bool isHex =
            std::ranges::all_of(key, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        // With 24 asked for, 24 digits pass and 23 fail. An empty text passes, so a key can be
        // left blank.
        if (!key.empty() && (key.size() != digits || !isHex))
            Fail(fmt::format("must be {} hexadecimal digits", digits));
        return key;
    }

    bool Flag() const {
        if (!m_Node.is_boolean()) Fail("must be true or false");
        return m_Node.as_boolean()->get();
    }

    // Relative to the folder of the settings file, not to the working directory: "saves" in
    // /games/settings.toml gives /games/saves, while an absolute path replaces the folder. An
    // empty text stays an empty path, because joining it would name the folder itself and the
    // setting would no longer count as unset.
    fs::path Path() const { return Text().empty() ? fs::path() : m_File.parent_path() / Text(); }

    /// An address without a final "/".
    std::string Address() const {
        std::string url = Text();
        if (!Url::IsAllowed(url)) Fail("must be an https address (plain http is for loopback only)");
        while (url.ends_with('/')) url.pop_back();
        return url;
    }

    std::vector<Value> Items() const {
        if (!m_Node.is_array()) Fail("must be a list");
        std::vector<Value> items;
        // Items bear the name of their list, so in a complaint only the line number can tell them
        // apart.
        for (const toml::node& item : *m_Node.as_array()) items.emplace_back(item, m_Name, m_File);
        return items;
    }

    // Puts the full names together: the root's name is empty, so its entry is "ads", and the entry
    // "units" in that is "ads.units". The map is sorted by key, so of several mistakes the first
    // by name is reported, not the first in the file.
    std::map<std::string, Value> Entries() const {
        if (!m_Node.is_table()) Fail("must be a table");
        std::map<std::string, Value> entries;
        for (const auto& [key, node] : *m_Node.as_table()) {
            const std::string name(key.str());
            entries.emplace(name, Value(node, m_Name.empty() ? name : m_Name + "." + name, m_File));
        }
        return entries;
    }

    std::map<std::string, std::string> TextMap() const {
        std::map<std::string, std::string> texts;
        for (const auto& [key, value] : Entries()) texts[key] = value.Text();
        return texts;
    }

    const std::string& name() const { return m_Name; }

private:
    const toml::node& m_Node;
    std::string m_Name;
    const fs::path& m_File;
};

/// "host", "host:port" or "[IPv6 address]:port".
Settings::TimeServer ReadTimeServer(const Value& value) {
    Settings::TimeServer server{.host = value.Text()};
    // The last colon starts the port unless the text ends with "]": "[::1]" has no port,
    // "[::1]:123" has one. An IPv6 address therefore needs its brackets, or its last group would
    // be taken for a port. Without a port the default of TimeServer stays.
    if (const auto colon = server.host.rfind(':'); colon != std::string::npos && !server.host.ends_with(']')) {
        const char* end = server.host.data() + server.host.size();
        const auto [stop, error] = std::from_chars(server.host.data() + colon + 1, end, server.port);
        // from_chars stops at the first character that is no digit, so "host:12x" is caught by
        // `stop` and "host:" by `error`.
        if (error != std::errc() || stop != end || server.port == 0) value.Fail("needs a port from 1 to 65535");
        server.host.resize(colon);
    }
    // Done after the port is cut off, when "[::1]:123" has become "[::1]"; the host is then "::1".
    if (server.host.starts_with('[') && server.host.ends_with(']')) {
        server.host = server.host.substr(1, server.host.size() - 2);
    }
    // Tested at the end, so that ":123" and "[]" are refused as well as an empty text.
    if (server.host.empty()) value.Fail("needs a host name");
    return server;
}

std::vector<Settings::TimeServer> ReadTimeServers(const Value& list) {
    std::vector<Settings::TimeServer> servers;
    for (const Value& item : list.Items()) servers.push_back(ReadTimeServer(item));
    return servers;
}

// Stores one value under its full name. The map is built anew on each call because its readers
// capture `value` and `settings` by reference; only the one that is found runs. A new setting
// needs a line here. Address drops final slashes, so content.url ends with exactly one.
void Apply(const Value& value, Settings& settings) {
    // clang-format off
    const std::map<std::string_view, std::function<void()>> readers = {
        {"network.ca_file",            [&] { settings.network.caFile = value.Path(); }},
        {"network.max_download_bytes", [&] { settings.network.maxDownloadBytes = value.Positive<std::int64_t>(); }},
        {"content.url",                [&] { settings.content.url = value.Address() + "/"; }},
        {"content.clear_counts_url",   [&] { settings.content.clearCountsUrl = value.Address(); }},
        {"time.servers",               [&] { settings.timeServers = ReadTimeServers(value); }},
        {"account.web_url",            [&] { settings.account.webUrl = value.Address(); }},
        {"account.push_sender",        [&] { settings.account.pushSender = value.Text(); }},
        {"saved_games.folder",         [&] { settings.savedGames.folder = value.Path(); }},
        {"saved_games.scrambling_key", [&] { settings.savedGames.scramblingKey = value.Text(); }},
        {"ads.units",                  [&] { settings.ads.units = value.TextMap(); }},
        {"ads.offerwall_key",          [&] { settings.ads.offerwallKey = value.Text(); }},
        {"ads.billboard_android_key",  [&] { settings.ads.billboardAndroidKey = value.HexKey(24); }},
        {"ads.billboard_ios_key",      [&] { settings.ads.billboardIosKey = value.HexKey(24); }},
        {"ads.billboard_test_android_key", [&] { settings.ads.billboardTestAndroidKey = value.HexKey(24); }},
        {"records.file",               [&] { settings.records.file = value.Path(); }},
        {"records.max_bytes",          [&] { settings.records.maxBytes = value.Positive<std::int64_t>(); }},
        {"attribution.app_token",      [&] { settings.attribution.appToken = value.Text(); }},
        {"attribution.app_secret",     [&] { settings.attribution.appSecret = value.Text(); }},
        {"attribution.events",         [&] { settings.attribution.eventTokens = value.TextMap(); }},
        {"developer_log.host",         [&] { settings.developerLog.host = value.Text(); }},
        {"developer_log.region",       [&] { settings.developerLog.region = value.Text(); }},
        {"developer_log.path",         [&] { settings.developerLog.path = value.Text(); }},
        {"developer_log.access_key",   [&] { settings.developerLog.accessKey = value.Text(); }},
        {"developer_log.secret_key",   [&] { settings.developerLog.secretKey = value.Text(); }},
        {"developer_log.period",       [&] { settings.developerLog.periodSeconds = value.Positive<double>(); }},
        {"developer_log.timeout",      [&] { settings.developerLog.timeoutSeconds = value.Positive<std::int64_t>(); }},
        {"debug.panel",                [&] { settings.debug.panel = value.Flag(); }},
        {"debug.test_user",            [&] { settings.debug.testUser = value.Text(); }},
        {"debug.test_token",           [&] { settings.debug.testToken = value.Text(); }},
        {"debug.push_title",           [&] { settings.debug.pushTitle = value.Text(); }},
        {"debug.push_payload",         [&] { settings.debug.pushPayload = value.Text(); }},
        {"debug.home_page",            [&] { settings.debug.homePage = value.Address(); }},
    };
    // clang-format on
    const auto reader = readers.find(value.name());
    // An unknown name stops the load, so a misspelt key cannot leave a default in force unnoticed.
    if (reader == readers.end()) value.Fail("is not a setting");
    reader->second();
}

// Looks at the section as a whole, so it has to run after all its keys are applied. Without a host
// the other keys may be missing.
void CheckDeveloperLog(const Value& section, const Settings::DeveloperLog& log) {
    if (log.host.empty()) return;
    if (log.region.empty() || log.accessKey.empty() || log.secretKey.empty()) {
        section.Fail("needs region, access_key and secret_key beside its host");
    }
    if (!log.path.starts_with('/')) section.Fail("needs a path that starts with \"/\"");
}

// Gives syntax errors the same type and "file:line:" form as those of Value, so callers need to
// catch only one.
toml::table ParseToml(std::string_view text, const fs::path& file) {
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        throw SettingsError(fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
    }
}

}  // namespace

Settings Settings::Load(const fs::path& file) {
    const auto text = Files::Read(file);
    // A file that cannot be read is an error and does not fall back to the defaults.
    if (!text) throw SettingsError(fmt::format("{}: the settings file cannot be read", file.string()));
    return Parse(*text, file);
}

// `file` is not opened here: it serves the messages and is the base of relative paths.
Settings Settings::Parse(std::string_view text, const fs::path& file) {
    const toml::table root = ParseToml(text, file);
    Settings settings;
    // The outer Value is a temporary, but its entries refer to `root` and `file`, which outlive
    // the loop. A key outside a section fails in section.Entries(), as it is no table.
    for (const auto& [name, section] : Value(root, "", file).Entries()) {
        for (const auto& [key, value] : section.Entries()) Apply(value, settings);
        if (name == "developer_log") CheckDeveloperLog(section, settings.developerLog);
    }
    return settings;
}

// A placement without an entry is its own unit, so the caller gets a name either way.
std::string Settings::Ads::UnitOf(const std::string& placement) const {
    const auto unit = units.find(placement);
    return unit == units.end() ? placement : unit->second;
}
