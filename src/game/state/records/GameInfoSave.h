#pragma once

#include <cstdint>
#include <string>

#include "game/core/DateTime.h"

/// Facts about the installation, and what the cloud save compares two games by.
struct GameInfoSave {
    enum class RateUs { None, Rated, Remind, Declined };

    std::string userId;
    RateUs rateUs = RateUs::None;
    bool isDeclinedLogin = false;
    /// In seconds.
    int64_t totalPlayTime = 0;
    DateTime lastLoginTime;
    DateTime lastCloudSave;
    DateTime lastCloudLoad;
    bool forceAssetBundleDown = false;
    int saveVersionNumber = 0;
};

/// The switches of the settings panel. A new game turns them all on.
struct OptionSave {
    bool soundOn = false;
    bool musicOn = false;
    bool isLocalNotification = false;
    bool vibration = false;
};
