#include "tools/playtest/bot/Bot.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buildings/FireEvent.h"
#include "game/battle/monster/WeakPoint.h"
#include "game/city/hq/HQManager.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/shop/missions/MissionManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/stage_events/fever/FeverPoint.h"
#include "game/stage_events/survivors/Survivor.h"
#include "game/stage_events/survivors/SurvivorManager.h"
#include "game/stage_events/ufo/UFO.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "tools/playtest/Playthrough.h"
#include "tools/playtest/bot/Prompts.h"
#include "tools/playtest/bot/Purchase.h"

namespace {

constexpr double k_BeatSeconds = 0.25;
/// What a person takes to see what came up, and to read a page.
constexpr double k_GlanceSeconds = 1;
constexpr double k_ReadingSeconds = 2;
/// Over the enemy, as a share of the screen from its bottom-left corner.
constexpr Vec2 k_Battlefield{0.5f, 0.67f};
constexpr Vec2 k_HalfASwipe{220, 90};

Vec2 Battlefield() {
    return View::rect().max * k_Battlefield;
}

bool IsInBattle() {
    return InGameManager::hasInstance() && InGameManager::Instance().started();
}

bool IsGuided() {
    return TutorialManager::Instance().isRunning();
}

}  // namespace

void Bot::Play(double seconds) {
    m_StartTime = Time::RealNow();
    while (Now() < seconds) {
        const double began = Now();
        if (IsInBattle()) m_Pace.Observe(began);
        const double pause = Move();
        m_Play.RunSeconds(std::max(began + pause - Now(), Playthrough::k_FrameSeconds));
        if (World::IsQuitRequested()) throw std::runtime_error("the game has quit");
    }
}

double Bot::Now() const {
    return Time::RealNow() - m_StartTime;
}

double Bot::TapsPerSecond() const {
    return Now() < m_TappingSeconds ? 1 / k_BeatSeconds : 0;
}

double Bot::Move() {
    if (Prompts::ReadDialogue(m_Finger)) return k_ReadingSeconds;
    if (Prompts::AnswerPopup(m_Finger) || Prompts::FollowPointer(m_Finger)) return k_GlanceSeconds;
    if (!IsInBattle()) return Prompts::LeaveTitle(m_Finger) ? k_GlanceSeconds : k_BeatSeconds;

    // The headquarters are for another day: the bot goes back to the fight.
    if (!IsGuided() && HQManager::Instance().isShown()) {
        Input::Back();
        return k_GlanceSeconds;
    }
    const bool isTapping = TapsPerSecond() > 0;
    if (isTapping && SwipeFever()) return 0;
    if (!IsGuided()) {
        if (isTapping && SeizeChance()) return k_BeatSeconds;
        if (Shop()) return k_BeatSeconds;
        if (OpenMissions() || TakeRevenge() || ChallengeTorvanax()) return k_GlanceSeconds;
    }
    if (isTapping && !Input::TargetAt(Battlefield()).widget) m_Finger.Tap(Battlefield());
    return k_BeatSeconds;
}

bool Bot::SwipeFever() {
    if (!GameCanvasManager::Instance().feverPoint->crosshair->IsActive()) return false;
    m_Finger.Swipe(Battlefield() - k_HalfASwipe, Battlefield() + k_HalfASwipe, k_BeatSeconds);
    return true;
}

bool Bot::SeizeChance() {
    const auto weakPoint = World::Find<WeakPoint>();
    if (weakPoint && m_Finger.TryTap(weakPoint->targetObj.Get())) return true;
    const auto fire = World::Find<FireEvent>();
    if (fire && m_Finger.TryTap(&fire->Object(), fire->maxTime / fire->pressSpeedUpRate)) return true;
    const auto ufo = World::Find<UFO>();
    if (ufo && ufo->msgObject->IsActive() && m_Finger.TryTap(&ufo->Object())) return true;
    const Ref<Survivor> survivor = SurvivorManager::Instance().spawnedSurvivor();
    return survivor && m_Finger.TryTap(survivor->unit.Get());
}

bool Bot::Shop() {
    const std::optional<Purchase> best = Purchase::Best(TapsPerSecond());
    return (best && best->IsAffordable() && m_Shopper.Buy(best->buildingID)) || m_Shopper.CloseList();
}

bool Bot::OpenMissions() {
    return std::ranges::any_of(MissionManager::PlayedMissions(), &MissionSave::cleared) &&
           m_Finger.TryTap(World::FindObject("Missions").Get());
}

bool Bot::TakeRevenge() {
    return m_Finger.TryTap(&MainCanvasManager::Instance().revengeButton->Object());
}

bool Bot::ChallengeTorvanax() {
    const CitySave& city = *Save().currentCity();
    if (!city.isTorvanaxReady) return false;

    const double health = (city.monsterHP * city.data().monsterHPMultiply).ToDouble() * city.torvanaxHpMultiplier();
    const double timeLimit = GameData::Constant(MetaData::k_ConstantID_TimeLimit_Torvanax);
    const bool isReady = Purchase::Firepower(TapsPerSecond()) * timeLimit >= health;
    return isReady && m_Finger.TryTap(&MainCanvasManager::Instance().torvanaxChallengeButton->Object());
}
