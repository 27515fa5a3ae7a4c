/*
 * Maps funnel events and placements to the fixed strings sent to the offerwall service.
 * OfferwallManager passes the funnel names to TrackEvent and the placement names to RequestContent
 * and ShowContent. An empty result means there is nothing to send, and the manager drops such a
 * call before it reaches the service.
 */
#include "game/ads/OfferwallTypes.h"

// The views point at string literals, so they stay valid for the whole run and can be kept without
// copying.
std::string_view NameOf(OfferwallFunnel funnel) {
    using enum OfferwallFunnel;
    // There is no default case, so a compiler that checks switches over enums can report a new
    // enumerator that has no name yet.
    switch (funnel) {
        case AppLaunch: return "01_AppLaunch";
        case Tap_Screen: return "02_Tap_Screen";
        case QMSN_Complete: return "03_QMSN_Complete";
        case Enter_Tokyo: return "04_enter_Tokyo";
        case Touch_30: return "05_Touch_30";
        case Commend_upgrade: return "06_Commend_upgrade";
        case Tokyo_stage5: return "07_Tokyo_stage5";
        case Tokyo_stage6: return "08_Tokyo_stage6";
        case Tokyo_stage7: return "09_Tokyo_stage7";
        case Tokyo_stage8: return "10_Tokyo_stage8";
        case Tokyo_stage9: return "11_Tokyo_stage9";
        case Tokyo_stage10: return "12_Tokyo_stage10";
        // The leading numbers run through tutorial and stage events together: stage 10 has 12, the
        // two card events take 13 and 14, and stage 11 goes on with 15. A new event in the middle
        // cannot take the next number without clashing.
        case Card_setting: return "13_Card_setting";
        case Card_Used: return "14_Card_Used";
        case Tokyo_stage11: return "15_Tokyo_stage11";
        case Tokyo_stage12: return "16_Tokyo_stage12";
        case Tokyo_stage13: return "17_Tokyo_stage13";
        case Tokyo_stage14: return "18_Tokyo_stage14";
        case Tokyo_stage15: return "19_Tokyo_stage15";
        case Tokyo_stage16: return "20_Tokyo_stage16";
        case Tokyo_stage17: return "21_Tokyo_stage17";
        case Tokyo_stage18: return "22_Tokyo_stage18";
        case Tokyo_stage19: return "23_Tokyo_stage19";
        case Tokyo_stage20: return "24_Tokyo_stage20";
        case Store_enter: return "25_Store_enter";
        case Purchased_cardPack: return "26_Purchased_cardPack";
        case Tokyo_stage25: return "27_Tokyo_stage25";
        case Tokyo_stage30: return "28_Tokyo_stage30";
        case Tokyo_stage40: return "29_Tokyo_stage40";
        case Tokyo_stage50: return "30_Tokyo_stage50";
        case Tokyo_stage80: return "31_Tokyo_stage80";
        case Tokyo_stage120: return "32_Tokyo_stage120";
        // The names ending in 2nd belong to the rows of k_TokyoMoments with one time travel. They
        // are separate events, so a second run does not count towards the first run's steps.
        case Tokyo_stage25_2nd: return "33_Tokyo_stage25_2nd";
        case Tokyo_stage30_2nd: return "34_Tokyo_stage30_2nd";
        case Tokyo_stage40_2nd: return "35_Tokyo_stage40_2nd";
        case Tokyo_stage50_2nd: return "36_Tokyo_stage50_2nd";
        case Tokyo_stage80_2nd: return "37_Tokyo_stage80_2nd";
        case Tokyo_stage120_2nd: return "38_Tokyo_stage120_2nd";
    }
    // Reached only by a value that matches no enumerator. The empty name makes SendFunnel skip it.
    return {};
}

std::string_view NameOf(OfferwallPlacement placement) {
    using enum OfferwallPlacement;
    switch (placement) {
        // Leaves the switch for the empty name below, which is how RequestPlacement recognises
        // that there is nothing to request.
        case None: break;
        // The same text as the funnel event of that name, but the two do not mix, since one is
        // tracked as an event and the other requested as content.
        case AppLaunch: return "01_AppLaunch";
        case DownLoad_Start: return "02_DownLoad_Start";
        case Monterbook_Enter: return "03_Monterbook_enter";
        case Timemachine_Enter: return "04_timemachine_enter";
        // The leading number is not unique, as the case before has 04 too, so only the whole
        // string identifies a placement.
        case TimeGo: return "04_TimeGo";
        case Country_Enter: return "05_country_enter";
        // The strings differ from the enumerators in more than the number, here in the case of the
        // last word, so they cannot be built from the enumerator's name.
        case Tokyo_Enter: return "06_Tokyo_enter";
        case Tokyo_Boss_Fail: return "06_Tokyo_Boss_fail";
        case Tokyo_10_Fail: return "06_S_Tokyo_10_fail";
        case Tokyo_20_Fail: return "06_S_Tokyo_20_fail";
        case Tokyo_30_Fail: return "06_S_Tokyo_30_fail";
        case Tokyo_40_Fail: return "06_S_Tokyo_40_fail";
        case Tokyo_50_Fail: return "06_S_Tokyo_50_fail";
        case Tokyo_100_Fail: return "06_S_Tokyo_100_fail";
        case Tokyo_200_Fail: return "06_S_Tokyo_200_fail";
        case Tokyo_500_Fail: return "06_S_Tokyo_500_fail";
        case Tokyo_700_Fail: return "06_S_Tokyo_700_fail";
        case Tokyo_1000_Fail: return "06_S_Tokyo_1000_fail";
        case London_Enter: return "07_London_enter";
        case London_Boss_Fail: return "07_S_London_Boss_fail";
        case London_10_Fail: return "07_S_London_10_fail";
        case London_20_Fail: return "07_S_London_20_fail";
        case London_30_Fail: return "07_S_London_30_fail";
        case London_40_Fail: return "07_S_London_40_fail";
        case London_50_Fail: return "07_S_London_50_fail";
        case London_100_Fail: return "07_S_London_100_fail";
        case Sydney_Enter: return "08_Sydney_enter";
        case Sysdney_Boss_Fail: return "08_S_Sysdney_Boss_fail";
        case Arizona_Enter: return "09_Arizona_enter";
        case Arizona_Boss_Fail: return "08_S_Arizona_Boss_fail";
        case Newyork_Enter: return "10_Newyork_enter";
        case Newyork_Boss_Fail: return "08_S_Newyork_Boss_fail";
        case TorvanaxBoss_Enter: return "11_TorvanaxBoss_enter";
        case TorvanaxBoss_Fail: return "11_S_TorvanaxBoss_fail";
        case TorvanaxBoss_Clear: return "11_S_TorvanaxBoss_Clear";
        case Boss_Clear: return "12_Boss_Clear";
        // The last placement in the chain of defeat fallbacks, shared by the cities in k_Cities.
        case Boss_Fail: return "13_Boss_fail";
        case Moon_Enter: return "14_Moon_enter";
        case Shop_Enter: return "15_Shop_enter";
        case Achive_Enter: return "16_Achive_enter";
        case Announcement: return "17_announcement";
        case CardSet_Enter: return "18_CardSet_enter";
        case Customer_Enter: return "19_Customer_enter";
        // The lower bound that IsWall compares with, so this placement is requested again when the
        // service answers Nothing.
        case test_offerwall: return "test_offerwall";
        case offerwall_Shop: return "offerwall_Shop";
        case offerwall_HQ: return "offerwall_HQ";
    }
    return {};
}
