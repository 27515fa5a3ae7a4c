#pragma once

#include "game/core/DateTime.h"

/// The current or next window of a few hours in which the UFO event stage is open.
struct SpecialStageSave {
    DateTime openTimeUtcServer;
    DateTime openTimeUtcClient;
    bool clear = false;

    int openDurationHour() const;
    /// By the device clock, for the countdown on the globe.
    bool IsOpenedClient() const;
    TimeSpan GetRemainTimeClient() const;
    /// The entry check on network time. It looks at the weekday only.
    bool IsOpenedServer(DateTime now) const;

    /// Replaces a window that has passed or was cleared, once network time answers.
    void TryOpenNext();
    void Open(DateTime utcNowServer);
    void Reset() { *this = {}; }
};
