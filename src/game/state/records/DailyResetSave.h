#pragma once

#include "game/core/DateTime.h"
#include "game/state/records/AutoClickSave.h"

/// Counters that last one local day. Nothing runs at midnight: the first read after it starts them over.
class DailyResetSave {
public:
    AutoClickSave& autoClick();
    int areaBoostAdWatchRemain();

    void IncreaseAreaBoostAdWatchCount() { ++m_AreaBoostAdWatchCount; }
    void Expire();

private:
    friend struct SaveFormat;

    bool expired() const;
    int areaBoostAdWatchCount();

    DateTime m_ExpireTime;
    AutoClickSave m_AutoClick;
    int m_AreaBoostAdWatchCount = 0;
};
