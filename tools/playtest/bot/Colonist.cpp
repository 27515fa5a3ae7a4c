#include "tools/playtest/bot/Colonist.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/city/hq/HQManager.h"
#include "game/city/moon/AreaButton.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/OnShow.h"

namespace {

/// Before a colony that offered nothing is looked at again.
constexpr double k_RestSeconds = 60;

bool IsColonyOpen() {
    return Save().IsFinishedTutorial(MetaData::k_TutorialID_Survivor) || Save().totalCitizen() > 0;
}

/// An area that stands idle within the player's level, with settlers enough for it once the survivors have settled.
bool CanStartAnArea() {
    const int64_t people = Save().settler() + Save().survivor();
    return std::ranges::any_of(GameData::Instance().areas, [&](const auto& entry) {
        const auto& [id, row] = entry;
        const auto area = Save().GetArea(id);
        return area && area->isReceiveReward && Save().level() >= row->requiredLevel && people >= row->requiredSettler;
    });
}

}  // namespace

bool Colonist::HasWork() {
    return IsColonyOpen() && (Save().FindExistReceiveRewardAreas() || CanStartAnArea());
}

bool Colonist::Move(double now) {
    HQManager& hq = HQManager::Instance();
    const bool isOnTheMoon = hq.isShown() && hq.cityListPanel->isMoonShown();
    if (now < m_RestUntil || (!isOnTheMoon && !HasWork())) return false;
    if (!hq.isShown()) return m_Finger.TryTap(&MainCanvasManager::Instance().hqButton->Object()) || Rest(now);
    if (!isOnTheMoon) return TryTapButton(m_Finger, hq.cityListPanel->moonButton) || Rest(now);
    // The view collects every finished run as it opens; an area whose reward waits for its own tap is collected here.
    for (const Ref<AreaButton>& area : World::FindAll<AreaButton>()) {
        if (TryTapButton(m_Finger, area->receiveButton)) return true;
    }
    for (const Ref<AreaButton>& area : World::FindAll<AreaButton>()) {
        if (TryTapButton(m_Finger, area->startButton)) return true;
    }
    return Rest(now);
}

bool Colonist::Rest(double now) {
    m_RestUntil = now + k_RestSeconds;
    return false;
}
