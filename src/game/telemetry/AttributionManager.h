#pragma once

#include "engine/scene/PrefabSingleton.h"
#include "game/core/AdsType.h"

/// Reports milestones and ad impressions for attribution. Whatever happens before `Init` is dropped.
class AttributionManager : public PrefabSingleton<AttributionManager> {
public:
    /// Each kind of ad has an "Imp" event for every impression and a "User" event for the first of a day.
    enum class EventToken {
        Ad_Total_Imp_bid,
        Ad_Daily_Users_bid,
        Ad_Card_Imp,
        Ad_Card_User,
        Ad_Defense_bid_Imp,
        Ad_Defense_bid_User,
        Ad_Return_bid_Imp,
        Ad_Return_bid_User,
        Ad_Special_Imp,
        Ad_Special_User,
        Ad_Boost_bid_Imp,
        Ad_Boost_bid_User,
        Ad_Autoclick_bid_Imp,
        Ad_Autoclick_bid_User,
        Ad_Etc_bid_Imp,
        Ad_Etc_bid_User,
        Ad_Appopen_Imp,
        Ad_Appopen_User,
        QMSN_Complete,
        Tutorial_Start,
        Tutorial_End,
        Stage_Clear_40,
        Stage_Clear_80,
        Stage_Clear_120,
        First_Rebirth_Start,
        First_Rebirth_End,
        Rebirth,
    };

    void Init();

    /// A daily-unique event is sent at most once until the next midnight of UTC+9.
    static void SendEvent(EventToken event, bool isDailyUnique = false);
    static void SendAdEvent(AdsType adsType);
    static void SendAdEventTotal();

    COMPONENT(AttributionManager, Component)

private:
    bool m_isValidated = false;
};
