#pragma once

#include "services/support/Replies.h"
#include "services/time/NetworkTime.h"

/// Trusts the device's clock, for a game that is played without time servers.
class DeviceTime : public NetworkTime {
public:
    void Fetch(TimeCallback onDone) override;

private:
    Replies m_Replies;
};
