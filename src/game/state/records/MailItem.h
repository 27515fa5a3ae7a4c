#pragma once

#include <string>

#include "game/core/DateTime.h"

/// A reward that waits in the mailbox.
struct MailItem {
    std::string title;
    /// The currency it pays: "Rodad", "Moonstone", "Powder", "Time" or "Coin".
    std::string type;
    int value = 0;
    DateTime getTime;
    std::string guid;
};
