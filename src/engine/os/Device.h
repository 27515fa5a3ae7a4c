#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// What the game asks about the machine it runs on. Tests and play scripts replace each answer.
class Device {
public:
    struct Overrides {
        std::optional<std::string> locale;
        std::optional<std::string> id;
        std::optional<std::uint64_t> freeBytes;
        std::function<void(const std::string&)> openUrl;
    };

    /// Such as "en_US" or "zh_TW".
    static std::string Locale();
    /// Stable for this machine, and of no use for recognising it elsewhere.
    static std::string Id();
    /// A random id in the form "0f8fad5b-d9cb-469f-a165-70867728950e". It follows the seed of `Random`.
    static std::string NewGuid();
    /// Such as "Linux 6.1.0".
    static std::string OperatingSystem();
    /// The kind of machine, such as "x86_64".
    static std::string Model();
    /// On the disk that holds the folder; the largest number when the system cannot tell.
    static std::uint64_t FreeBytes(const std::filesystem::path& folder);

    /// Hands the address to the browser; no shell sees it.
    static void OpenUrl(const std::string& url);
    static void KeepScreenAwake(bool awake);

    static Overrides& Override();
};
