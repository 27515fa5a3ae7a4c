#pragma once

#include <string>

/// What the running build says of itself.
struct BuildVersion {
    int major = 0, minor = 0, patch = 0, number = 0;
    std::string date, commit;
};

/// The running build's version, and whether it is newer than the last one that finished its downloads.
class BuildUtils {
public:
    static BuildVersion GetBuildVersion();
    /// Such as "1.4.2".
    static std::string GetVersionInfoString();
    static int GetBuildNumber() { return GetBuildVersion().number; }

    /// 0 when none was recorded.
    static int LoadPlayBuildNumber();
    static void SavePlayBuildNumber(int value);
    static void UpdatePlayBuildNumber() { SavePlayBuildNumber(GetBuildNumber()); }
    static bool IsAppUpdated() { return LoadPlayBuildNumber() < GetBuildNumber(); }
};
