#include "game/state/records/DailyResetSave.h"

#include <algorithm>

#include "game/core/MetaData.h"
#include "game/tables/GameData.h"

AutoClickSave& DailyResetSave::autoClick() {
    if (expired()) Expire();
    return m_AutoClick;
}

int DailyResetSave::areaBoostAdWatchCount() {
    if (expired()) Expire();
    return m_AreaBoostAdWatchCount;
}

int DailyResetSave::areaBoostAdWatchRemain() {
    return std::max(GameData::ConstantInt(MetaData::k_ConstantID_AreaBoostAdWatchMax) - areaBoostAdWatchCount(), 0);
}

void DailyResetSave::Expire() {
    m_AutoClick.Expire();
    m_AreaBoostAdWatchCount = 0;
    m_ExpireTime = DateTime::Today().AddDays(1);
}

bool DailyResetSave::expired() const {
    // No day is longer than this, so an expiry further away means that the clock was set back.
    constexpr double k_LongestDayHours = 25;
    const DateTime now = DateTime::Now();
    return m_ExpireTime < now || m_ExpireTime > now.AddHours(k_LongestDayHours);
}
