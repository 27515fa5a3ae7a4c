#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// All that a playthrough takes along when it restarts as a new process.
struct Carried {
    std::size_t nextLine = 0;
    /// Nanoseconds since 1970. Every script starts on Monday, 6 January 2025, at noon UTC.
    std::int64_t clock = 1'736'164'800'000'000'000;
    int restarts = 0;
    int width = 720;
    int height = 1280;
    /// A code such as "ko"; empty until the script sets one.
    std::string language;
    std::string scene;
    std::vector<std::string> bundles;
    std::string dataFolder;
    /// Empty: the settings of the command line.
    std::string settingsFile;
    std::map<std::string, std::string> remembered;

    std::string ToText() const;
    static Carried FromText(const std::string& text);
};
