#include "tools/playtest/bot/TimeTraveller.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/core/MetaData.h"
#include "game/hq/artifacts/ArtifactLotsPopup.h"
#include "game/hq/artifacts/GainArtifactPopup.h"
#include "game/hq/timetravel/TimeTravelPanel.h"
#include "game/hq/timetravel/TimeTravelPopup.h"
#include "game/hud/MainCanvasManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/OnShow.h"

namespace {

/// A run whose stages have not grown for this long has met its wall.
constexpr double k_WallSeconds = 12 * 60;
/// A short stint, such as a script's look at a city, leaves the run as it is.
constexpr double k_StintSeconds = 20 * 60;

/// The shards held, and those that the artifacts owned have cost.
int64_t ShardsInvested() {
    int64_t shards = Save().timeShard();
    int drawn = 0;
    for (const auto& [id, artifact] : Save().GetArtifacts()) {
        shards += SaveData::CalculateArtifactLotsCost(drawn++) + artifact->usedTimeShard;
    }
    return shards;
}

}  // namespace

void TimeTraveller::Observe(double now) {
    const int stages = Save().GetTotalCityStages();
    if (stages > m_BestStages || stages < m_BestStages / 2) {
        // A new run starts low, and is measured from there.
        m_BestStages = stages;
        m_BestSince = now;
    }
}

/// A trip pays when its shards buy an artifact and are at least all that the shards held and spent come to, or when the
/// run has met a wall.
bool TimeTraveller::IsTripDue(double now) const {
    const bool isOpen = Save().level() >= GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelLevel) &&
                        Save().IsFinishedTutorial(MetaData::k_TutorialID_TimeTravel);
    const int64_t reward = Save().TimeShardRewardByTimeTravel();
    if (!isOpen || now < k_StintSeconds || reward < Save().GetArtifactLotsCost()) return false;
    return reward >= ShardsInvested() || now - m_BestSince >= k_WallSeconds;
}

bool TimeTraveller::WantsArtifact() {
    return Save().GetArtifacts().size() < GameData::Instance().artifacts.size() &&
           Save().timeShard() >= Save().GetArtifactLotsCost();
}

bool TimeTraveller::AnswerPopup() {
    if (!HQPopupManager::hasInstance()) return false;
    HQPopupManager& popups = HQPopupManager::Instance();
    if (popups.gainArtifactPopup->IsActive()) return TryTapButton(m_Finger, popups.gainArtifactPopup->okButton);
    if (popups.artifactLotsPopup->IsActive()) return TryTapButton(m_Finger, popups.artifactLotsPopup->okButton);
    TimeTravelPopup& trip = *popups.timeTravelPopup;
    if (!trip.IsActive() || !m_IsLeaving) return false;
    if (trip.confirmPanel->IsActive()) {
        if (!TryTapButton(m_Finger, trip.confirmPanelOkButton)) return false;
        m_IsLeaving = false;
        ++m_Trips;
        return true;
    }
    return TryTapButton(m_Finger, trip.normalButton);
}

bool TimeTraveller::Move(double now) {
    if (TutorialManager::Instance().isRunning()) return false;
    const bool wantsArtifact = WantsArtifact();
    m_IsLeaving = m_IsLeaving || IsTripDue(now);
    if (!wantsArtifact && !m_IsLeaving) return false;
    if (!HQManager::Instance().isShown()) return m_Finger.TryTap(&MainCanvasManager::Instance().hqButton->Object());
    const Ref<TimeTravelPanel> page = World::Find<TimeTravelPanel>();
    if (!page) return m_Finger.TryTap(World::FindObject("TimeTravelTab").Get());
    // Shards are spent before the trip, which pays more of them.
    return TryTapButton(m_Finger, wantsArtifact ? page->lotsButton : page->timeTravelButton);
}
