// Which funnel events and placements belong to which moments of the game.

#include <algorithm>

#include "game/ads/OfferwallManager.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/telemetry/AttributionManager.h"

namespace {

using Funnel = OfferwallFunnel;
using Attribution = AttributionManager::EventToken;
using enum OfferwallPlacement;

constexpr std::string_view k_Tokyo = "Tokyo_New";
constexpr std::string_view k_London = "London_New";

// Ties a tutorial step to its funnel event. Steps without an attribution token report to the
// funnel alone.
struct TutorialMoment {
    std::string_view tutorialID;
    Funnel funnel;
    std::optional<Attribution> attribution;
};

constexpr TutorialMoment k_TutorialMoments[] = {
    {"Tutorial_01_09", Funnel::Enter_Tokyo, Attribution::Tutorial_Start},
    {"Tutorial_01_17", Funnel::Touch_30},
    {"Tutorial_FirstUpgrade_04", Funnel::Commend_upgrade},
    {"Tutorial_AssignCard_01", Funnel::Card_setting},
    {"Tutorial_UseCard_03", Funnel::Card_Used},
    {"Tutorial_Shop_03", Funnel::Store_enter},
    {"Tutorial_Shop_06", Funnel::Purchased_cardPack, Attribution::Tutorial_End},
};

// Both numbers must match exactly, so one stage can report differently per run: clearing stage 25
// sends Tokyo_stage25 at 0 time travels, Tokyo_stage25_2nd at 1, and nothing at 2.
struct StageMoment {
    int timeTravels;
    int stage;
    Funnel funnel;
    std::optional<Attribution> attribution;
};

constexpr StageMoment k_TokyoMoments[] = {
    {0, 5, Funnel::Tokyo_stage5},
    {0, 6, Funnel::Tokyo_stage6},
    {0, 7, Funnel::Tokyo_stage7},
    {0, 8, Funnel::Tokyo_stage8},
    {0, 9, Funnel::Tokyo_stage9},
    {0, 10, Funnel::Tokyo_stage10},
    {0, 11, Funnel::Tokyo_stage11},
    {0, 12, Funnel::Tokyo_stage12},
    {0, 13, Funnel::Tokyo_stage13},
    {0, 14, Funnel::Tokyo_stage14},
    {0, 15, Funnel::Tokyo_stage15},
    {0, 16, Funnel::Tokyo_stage16},
    {0, 17, Funnel::Tokyo_stage17},
    {0, 18, Funnel::Tokyo_stage18},
    {0, 19, Funnel::Tokyo_stage19},
    {0, 20, Funnel::Tokyo_stage20},
    {0, 25, Funnel::Tokyo_stage25},
    {0, 30, Funnel::Tokyo_stage30},
    {0, 40, Funnel::Tokyo_stage40, Attribution::Stage_Clear_40},
    {0, 50, Funnel::Tokyo_stage50},
    {0, 80, Funnel::Tokyo_stage80, Attribution::Stage_Clear_80},
    {0, 120, Funnel::Tokyo_stage120, Attribution::Stage_Clear_120},
    {1, 25, Funnel::Tokyo_stage25_2nd, Attribution::First_Rebirth_Start},
    {1, 30, Funnel::Tokyo_stage30_2nd},
    {1, 40, Funnel::Tokyo_stage40_2nd},
    {1, 50, Funnel::Tokyo_stage50_2nd},
    {1, 80, Funnel::Tokyo_stage80_2nd},
    {1, 120, Funnel::Tokyo_stage120_2nd, Attribution::First_Rebirth_End},
};

// The fail placement is used in both directions: RequestPlacementStageFail finds it by city, and
// NextPlacementAfter recognises it as a city's general defeat placement.
struct CityPlacements {
    std::string_view cityID;
    OfferwallPlacement enter;
    OfferwallPlacement fail;
};

// IDs are compared exactly. A city without a row here gets no enter or defeat placement.
constexpr CityPlacements k_Cities[] = {
    {k_Tokyo, Tokyo_Enter, Tokyo_Boss_Fail},       {k_London, London_Enter, London_Boss_Fail},
    {"Sydney", Sydney_Enter, Sysdney_Boss_Fail},   {"Arizona", Arizona_Enter, Arizona_Boss_Fail},
    {"Newyork", Newyork_Enter, Newyork_Boss_Fail},
};

// A defeat at a particular stage that has its own placement, tried before the general one of the
// city.
struct StageFail {
    std::string_view cityID;
    int stage;
    OfferwallPlacement placement;
};

// Each placement may stand in one row only, because NextPlacementAfter searches this table
// backwards, from the placement to its city.
constexpr StageFail k_StageFails[] = {
    {k_Tokyo, 10, Tokyo_10_Fail},   {k_Tokyo, 20, Tokyo_20_Fail},   {k_Tokyo, 30, Tokyo_30_Fail},
    {k_Tokyo, 40, Tokyo_40_Fail},   {k_Tokyo, 50, Tokyo_50_Fail},   {k_Tokyo, 100, Tokyo_100_Fail},
    {k_Tokyo, 200, Tokyo_200_Fail}, {k_Tokyo, 500, Tokyo_500_Fail}, {k_Tokyo, 1000, Tokyo_1000_Fail},
    {k_London, 10, London_10_Fail}, {k_London, 20, London_20_Fail}, {k_London, 30, London_30_Fail},
    {k_London, 40, London_40_Fail}, {k_London, 50, London_50_Fail}, {k_London, 100, London_100_Fail},
};

// An unknown city yields None for both placements, which RequestPlacement later drops, so callers
// need no check of their own.
CityPlacements PlacementsOf(std::string_view cityID) {
    const auto* city = std::ranges::find(k_Cities, cityID, &CityPlacements::cityID);
    return city == std::end(k_Cities) ? CityPlacements{cityID, None, None} : *city;
}

// The two reports are independent: the attribution event goes out even when SendFunnel loses its
// event to a missing connection.
void Send(Funnel funnel, std::optional<Attribution> attribution) {
    OfferwallManager::SendFunnel(funnel);
    if (attribution) AttributionManager::SendEvent(*attribution, false);
}

}  // namespace

void OfferwallManager::SendFunnelTutorial(std::string_view tutorialID) {
    // SendFunnel makes this check itself, but the attribution event in Send does not pass through
    // it, so it would go out before Init without this line.
    if (!isValidated()) return;
    for (const TutorialMoment& moment : k_TutorialMoments) {
        if (moment.tutorialID == tutorialID) Send(moment.funnel, moment.attribution);
    }
}

void OfferwallManager::ClearStage(std::string_view cityID, int stage) {
    // The stage table covers this one city, so clears elsewhere return before the save is read.
    if (cityID != k_Tokyo || !isValidated()) return;
    const auto timeTravels = static_cast<int>(Save().GetStatistics(MetaData::k_Statistics_TimeTravel));
    for (const StageMoment& moment : k_TokyoMoments) {
        // The loop does not stop at a match, so several rows for the same stage and run would all
        // be sent.
        if (moment.stage == stage && moment.timeTravels == timeTravels) Send(moment.funnel, moment.attribution);
    }
}

void OfferwallManager::RequestPlacementStageFail(std::string_view cityID, int stage) {
    // A stage with its own row wins, otherwise the city's general placement is used. In Tokyo_New
    // a defeat at stage 10 requests Tokyo_10_Fail, while one at stage 15 requests Tokyo_Boss_Fail.
    const auto* own = std::ranges::find_if(
        k_StageFails, [&](const StageFail& fail) { return fail.cityID == cityID && fail.stage == stage; });
    RequestPlacement(own == std::end(k_StageFails) ? PlacementsOf(cityID).fail : own->placement);
}

void OfferwallManager::RequestPlacementBossClear(bool isTorvanax) {
    RequestPlacement(isTorvanax ? TorvanaxBoss_Clear : Boss_Clear);
}

void OfferwallManager::RequestPlacementEnterCity(std::string_view cityID) {
    RequestPlacement(PlacementsOf(cityID).enter);
}

// Each call goes one step along a chain such as Tokyo_10_Fail, Tokyo_Boss_Fail, Boss_Fail, None.
// Boss_Fail is in neither table, which is what makes the chain end.
OfferwallPlacement OfferwallManager::NextPlacementAfter(PlacementType type) {
    const auto* stageFail = std::ranges::find(k_StageFails, type, &StageFail::placement);
    if (stageFail != std::end(k_StageFails)) return PlacementsOf(stageFail->cityID).fail;
    return std::ranges::count(k_Cities, type, &CityPlacements::fail) > 0 ? Boss_Fail : None;
}
