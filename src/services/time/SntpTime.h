#pragma once

#include <span>
#include <vector>

#include "services/Settings.h"
#include "services/support/Replies.h"
#include "services/support/Workers.h"
#include "services/time/NetworkTime.h"

/// Asks time servers over SNTP, always in the same order, on a worker thread.
class SntpTime : public NetworkTime {
public:
    static constexpr int NetworkTimeOutMilliSec = 3000;
    /// Passes over the server list.
    static constexpr int NetworkRetryMax = 2;
    /// How much longer each pass waits than the one before.
    static constexpr float NetworkBackoff = 1.3f;

    explicit SntpTime(std::vector<Settings::TimeServer> servers, int firstTimeoutMilliSec = NetworkTimeOutMilliSec)
        : m_Servers(std::move(servers)), m_FirstTimeoutMilliSec(firstTimeoutMilliSec) {}

    void Fetch(TimeCallback onDone) override;

    /// The transmit time of a reply; none unless it is whole, from a server and has a time at all.
    static std::optional<Time> ParseReply(std::span<const unsigned char> reply);

private:
    std::optional<Time> TryGetNetworkUtcTime(const std::stop_token& stop) const;
    static std::optional<Time> GetNetworkUtcTime(const Settings::TimeServer& ntpServer, int timeoutMilliSec,
                                                 const std::stop_token& stop);

    std::vector<Settings::TimeServer> m_Servers;
    int m_FirstTimeoutMilliSec;
    Replies m_Replies;
    Workers m_Workers;  // Last, so that the threads end before what they use.
};
