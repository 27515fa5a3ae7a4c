#include "tools/playtest/bot/TimeTraveller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/core/MetaData.h"
#include "game/hq/artifacts/ArtifactDetailPopup.h"
#include "game/hq/artifacts/ArtifactItem.h"
#include "game/hq/artifacts/ArtifactLotsPopup.h"
#include "game/hq/artifacts/GainArtifactPopup.h"
#include "game/hq/timetravel/TimeTravelPanel.h"
#include "game/hq/timetravel/TimeTravelPopup.h"
#include "game/hud/MainCanvasManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/OnShow.h"
#include "tools/playtest/bot/Shopper.h"

namespace {

/// A run whose stages have not grown for this long has met its wall.
constexpr double k_WallSeconds = 12 * 60;
/// A short stint, such as a script's look at a city, leaves the run as it is.
constexpr double k_StintSeconds = 20 * 60;
/// A stage that the waves' walk sets the pace of takes about this long, and a boss stage that; time beyond it was spent
/// waiting on damage, which only a trip's artifacts could have saved.
constexpr double k_PacedStageSeconds = 10;
constexpr double k_PacedBossSeconds = 30;
/// The share of a run's way to the very end that it must have spent waiting on damage for a trip from there to pay.
/// Even a run that goes at the pace of its waves counts 14 to 15 % of its way so, and the run after it gained only 3 to
/// 8 %; the runs before those counted 17 to 19 %.
constexpr double k_WorthwhileSlowShare = 0.16;
/// Levels of the artifact on show are bought while they cost no more than the cheapest one's would after this many
/// levels' rises: a few levels at a time, instead of a trip through the list for each one.
constexpr int k_LevelsInABatch = 2;

/// A draw, while artifacts remain to be drawn, or else the cheapest next level of one owned.
int64_t CheapestUseOfShards() {
    int64_t cheapest = Save().GetArtifacts().size() < GameData::Instance().artifacts.size()
                           ? Save().GetArtifactLotsCost()
                           : std::numeric_limits<int64_t>::max();
    for (const auto& [id, artifact] : Save().GetArtifacts()) {
        if (!artifact->isMaxLevel()) cheapest = std::min(cheapest, artifact->levelUpCost());
    }
    return cheapest;
}

int64_t BoostCost() {
    return GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelBoostCost);
}

}  // namespace

void TimeTraveller::Observe(double now) {
    const int stages = Save().GetTotalCityStages();
    if (stages < m_BestStages / 2) {
        // A new run starts low, and is measured from there.
        m_RunStart = now;
        m_EndReachedAfter.reset();
        m_SlowSeconds = 0;
    }
    if (stages > m_BestStages || stages < m_BestStages / 2) {
        m_BestStages = stages;
        m_BestSince = now;
    }
    NoteSlowness(now, stages);
    if (!m_EndReachedAfter && IsAtTheEnd()) {
        m_EndReachedAfter = now - m_RunStart;
        m_SlowSecondsToTheEnd = m_SlowSeconds;
        // What the choice to travel from there or stay rests on.
        fmt::print("        the run reached the very end in {:.1f} minutes, {:.1f} of them waiting on damage\n",
                   *m_EndReachedAfter / 60, m_SlowSeconds / 60);
    }
}

void TimeTraveller::NoteSlowness(double now, int stages) {
    const double elapsed = now - m_LastObserved;
    m_LastObserved = now;
    if (stages != m_Stages) {
        m_Stages = stages;
        m_StageSeconds = 0;
    }
    // The headquarters stop the battle, and a dungeon is a fight of its own: neither is time that damage would save.
    if (HQManager::Instance().isShown() || Dungeon::isDungeon) return;
    m_StageSeconds += elapsed;
    const bool isBoss = Save().stage() % GameData::ConstantInt(MetaData::k_ConstantID_Sequence_StagePerBoss) == 0;
    const double beyond = m_StageSeconds - (isBoss ? k_PacedBossSeconds : k_PacedStageSeconds);
    if (beyond > 0) m_SlowSeconds += std::min(elapsed, beyond);
}

/// A trip is due when its shards buy something and the next run would be faster for it: the first one as soon as they
/// buy an artifact, later ones once the run has met its wall. A trip in the middle of a climb, whose stages then last
/// as long as their waves take to walk in whatever the DPS, leaves the next run nothing to gain on the way there.
bool TimeTraveller::IsTripDue(double now) const {
    const bool isOpen = Save().level() >= GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelLevel) &&
                        Save().IsFinishedTutorial(MetaData::k_TutorialID_TimeTravel);
    const int64_t reward = Save().TimeShardRewardByTimeTravel();
    if (!isOpen || now < k_StintSeconds || reward <= 0 || reward < CheapestUseOfShards()) return false;
    if (IsAtTheEnd()) return IsEndWorthAnotherTrip();
    return Save().GetArtifacts().empty() || now - m_BestSince >= k_WallSeconds;
}

/// Once a run goes at the pace of its waves, and of the levels that open the cities, more damage gains it nothing: a
/// trip from the very end pays only while the run spent a good part of its way there waiting on damage, at a boss or a
/// stage that its waves alone would have passed sooner.
bool TimeTraveller::IsEndWorthAnotherTrip() const {
    return m_EndReachedAfter && m_SlowSecondsToTheEnd >= k_WorthwhileSlowShare * *m_EndReachedAfter;
}

bool TimeTraveller::WantsArtifact() {
    return Save().GetArtifacts().size() < GameData::Instance().artifacts.size() &&
           Save().timeShard() >= Save().GetArtifactLotsCost();
}

bool TimeTraveller::IsAtTheEnd() {
    return Save().currentCityID() == MetaData::k_CityID_Moon &&
           Save().stage() >= GameData::ConstantInt(MetaData::k_ConstantID_StageMax);
}

bool TimeTraveller::IsWorthLevelling(const std::string& artifactID) {
    const std::optional<std::string> cheapest = WantsLevel();
    if (!cheapest) return false;
    // The artifact on show may have been destroyed while its page stayed open.
    const std::shared_ptr<ArtifactSave> shown = Save().GetArtifact(artifactID);
    if (!shown) return false;
    const double factor = GameData::Constant(MetaData::k_ConstantID_ArtifactLevelUpFactor);
    const double bound =
        static_cast<double>(Save().GetArtifacts().at(*cheapest)->levelUpCost()) * std::pow(factor, k_LevelsInABatch);
    return !shown->isMaxLevel() && Save().timeShard() >= shown->levelUpCost() &&
           static_cast<double>(shown->levelUpCost()) <= bound;
}

std::optional<std::string> TimeTraveller::WantsLevel() {
    // Every level adds about as much as the next, so the cheapest goes first: the levels spread over the artifacts.
    std::optional<std::string> cheapest;
    int64_t cheapestCost = 0;
    for (const auto& [id, artifact] : Save().GetArtifacts()) {
        if (artifact->isMaxLevel() || (cheapest && artifact->levelUpCost() >= cheapestCost)) continue;
        cheapest = id;
        cheapestCost = artifact->levelUpCost();
    }
    return cheapest && Save().timeShard() >= cheapestCost ? cheapest : std::nullopt;
}

int64_t TimeTraveller::RodadKeptForTrip() {
    // From the first time that the time machine opens; a trip takes the level back to 1, but not the plan.
    const bool isOpen = Save().level() >= GameData::ConstantInt(MetaData::k_ConstantID_TimeTravelLevel) ||
                        StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_TimeTravel) > 0;
    return isOpen ? BoostCost() : 0;
}

/// A boost doubles what a whole run has earned, so a careful player saves up for it, and spends nothing else on trips.
bool TimeTraveller::CanBoost() {
    return Save().rodad() >= BoostCost();
}

bool TimeTraveller::AnswerPopup() {
    if (!HQPopupManager::hasInstance()) return false;
    HQPopupManager& popups = HQPopupManager::Instance();
    if (popups.gainArtifactPopup->IsActive()) return TryTapButton(m_Finger, popups.gainArtifactPopup->okButton);
    if (popups.levelUpArtifactPopup->IsActive()) return TryTapButton(m_Finger, popups.levelUpArtifactPopup->okButton);
    if (popups.artifactLotsPopup->IsActive()) return TryTapButton(m_Finger, popups.artifactLotsPopup->okButton);
    if (const ArtifactDetailPopup& detail = *popups.artifactDetailPopup; detail.IsActive()) {
        if (IsWorthLevelling(detail.artifactID())) return TryTapButton(m_Finger, detail.levelUpButton);
        // Nothing more to buy here: the page is put away, as a player would close it.
        Input::Back();
        return true;
    }
    TimeTravelPopup& trip = *popups.timeTravelPopup;
    if (!trip.IsActive() || !m_IsLeaving) return false;
    if (trip.confirmPanel->IsActive()) {
        if (!TryTapButton(m_Finger, trip.confirmPanelOkButton)) return false;
        m_IsLeaving = false;
        ++m_Trips;
        return true;
    }
    return TryTapButton(m_Finger, CanBoost() ? trip.boostButton : trip.normalButton);
}

bool TimeTraveller::LevelUp(const std::string& artifactID) {
    for (const Ref<ArtifactItem>& item : World::FindAll<ArtifactItem>()) {
        if (item->artifactID() != artifactID || !item->IsActiveInHierarchy()) continue;
        return m_Finger.TryTap(&item->Object()) || Shopper::ScrollTo(m_Finger, item->Object());
    }
    return false;
}

bool TimeTraveller::Move(double now) {
    if (TutorialManager::Instance().isRunning()) return false;
    const bool wantsArtifact = WantsArtifact();
    const std::optional<std::string> level = wantsArtifact ? std::nullopt : WantsLevel();
    m_IsLeaving = m_IsLeaving || IsTripDue(now);
    if (!wantsArtifact && !level && !m_IsLeaving) return false;
    if (!HQManager::Instance().isShown()) return m_Finger.TryTap(&MainCanvasManager::Instance().hqButton->Object());
    const Ref<TimeTravelPanel> page = World::Find<TimeTravelPanel>();
    if (!page) return m_Finger.TryTap(World::FindObject("TimeTravelTab").Get());
    // Shards are spent before the trip, which pays more of them: on a new artifact first, then on levels.
    if (level) return LevelUp(*level);
    return TryTapButton(m_Finger, wantsArtifact ? page->lotsButton : page->timeTravelButton);
}
