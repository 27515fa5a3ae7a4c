#include "tools/playtest/bot/Bot.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/Mana.h"
#include "game/battle/buildings/FireEvent.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/monster/WeakPoint.h"
#include "game/city/hq/HQConfirmPopup.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/city/worldmap/DispatchCityPanel.h"
#include "game/collections/hand/InGameKaijuCardUI.h"
#include "game/collections/hand/InGameKaijuCardUIElement.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/shop/missions/MissionManager.h"
#include "game/shop/screen/InGameShopPanel.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/stage_events/fever/FeverPoint.h"
#include "game/stage_events/survivors/Survivor.h"
#include "game/stage_events/survivors/SurvivorManager.h"
#include "game/stage_events/ufo/UFO.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Playthrough.h"
#include "tools/playtest/bot/Prompts.h"
#include "tools/playtest/bot/Purchase.h"

namespace {

/// What a person takes to see what came up, and to read a page.
constexpr double k_GlanceSeconds = 1;
/// How long a lesson may show no pointer before the bot takes it to wait for a screen that is not open.
constexpr double k_LessonPatienceSeconds = 20;
constexpr double k_ReadingSeconds = 2;
constexpr double k_SwipeSeconds = 0.25;
/// To open the list, scroll it twice and buy.
constexpr int k_MovesInAThought = 4;
/// Over the enemy, as a share of the screen from its bottom-left corner.
constexpr Vec2 k_Battlefield{0.5f, 0.67f};
constexpr Vec2 k_HalfASwipe{220, 90};
/// Well past the height at which a card is armed.
constexpr float k_CardLift = 240;
/// The middle of the headquarters' globe, as a share of the screen, and a drag that turns it by about a sixth.
constexpr Vec2 k_GlobeMiddle{0.5f, 0.55f};
constexpr Vec2 k_GlobeTurn{120, 0};
/// Enough to bring every pin round once; after that the city is looked for again later.
constexpr int k_GlobeTurnsToFindACity = 12;
constexpr double k_DispatchRestSeconds = 5 * 60;
/// Before a waiting title monster that the sums find too strong is challenged all the same, and again after each try.
constexpr double k_TorvanaxPatienceSeconds = 10 * 60;

Vec2 Battlefield() {
    return View::rect().max * k_Battlefield;
}

Vec2 Globe() {
    return View::rect().max * k_GlobeMiddle;
}

bool IsInBattle() {
    return InGameManager::hasInstance() && InGameManager::Instance().started();
}

/// The last city, in the table's order, whose level is reached and whose price the wallet holds: a player who has
/// passed several cities' levels goes to the furthest. The city in play is never dispatched to again.
std::optional<std::string> AffordableCity() {
    std::optional<std::string> furthest;
    for (const auto& [id, row] : GameData::Instance().cities) {
        const auto city = Save().GetCity(id);
        const bool isOffered = city && city->phase == CitySave::Phase::CanDispatch && id != Save().currentCityID();
        if (isOffered && Save().coin() >= row->dispatchCost) furthest = id;
    }
    return furthest;
}

}  // namespace

void Bot::Play(double seconds) {
    m_StartTime = Time::RealNow();
    while (Now() < seconds) {
        const double began = Now();
        if (IsInBattle()) {
            m_Pace.Observe(began);
            m_Traveller.Observe(began);
        }
        if (m_Memory) m_Memory->Observe(began);
        const double pause = Move();
        m_Play.RunSeconds(std::max(began + pause - Now(), Playthrough::k_FrameSeconds));
        if (World::IsQuitRequested()) throw std::runtime_error("the game has quit");
    }
    if (m_Memory) m_Memory->Finish(Now());
}

double Bot::Now() const {
    return Time::RealNow() - m_StartTime;
}

double Bot::TapsPerSecond() const {
    return Now() < m_TappingSeconds ? 1 / m_Profile.beatSeconds : 0;
}

double Bot::Move() {
    NoteGuidance();
    if (Prompts::ReadDialogue(m_Finger)) return k_ReadingSeconds;
    // The question before a dispatch is answered yes, where other popups are declined.
    if (IsInBattle() && (ConfirmDispatch() || m_Traveller.AnswerPopup() || m_Recruiter.AnswerPopup(Now()) ||
                         m_Dungeon.AnswerPopup(Now(), TapsPerSecond()) || m_Claimer.AnswerPopup())) {
        return k_GlanceSeconds;
    }
    // A popup that points at something of its own refuses to close until that is done.
    if (Prompts::FollowPopupPointer(m_Finger) || Prompts::AnswerPopup(m_Finger) || Prompts::FollowPointer(m_Finger)) {
        return k_GlanceSeconds;
    }
    const double beat = m_Profile.beatSeconds;
    if (!IsInBattle()) return Prompts::LeaveTitle(m_Finger) ? k_GlanceSeconds : beat;

    const bool isGuided = IsGuided();
    // A dungeon run is fought, and then left, with nothing else in mind.
    const bool isInDungeon = DungeonRunner::IsRunning();
    if (isInDungeon && m_Dungeon.Leave()) return k_GlanceSeconds;
    // A guide that waits behind the city's list shows no pointer until the list is closed.
    if (isGuided && m_Shopper.CloseList()) return k_GlanceSeconds;
    if (!isGuided && !isInDungeon &&
        (Dispatch() || m_Traveller.Move(Now()) || m_Colonist.Move(Now()) || m_Packs.Move(Now()) ||
         m_Claimer.Move(Now()) || m_Dungeon.Move(Now()))) {
        return k_GlanceSeconds;
    }
    // Otherwise the headquarters and the quick shop are for another day: the bot goes back to the fight.
    if (!isGuided && (HQManager::Instance().isShown() || !World::FindAll<InGameShopPanel>().empty())) {
        Input::Back();
        return k_GlanceSeconds;
    }
    const bool isTapping = TapsPerSecond() > 0;
    if (isTapping && SwipeFever()) return 0;
    if (!isGuided) {
        if (isTapping && SeizeChance()) return beat;
        if (PlayCard() || (!isInDungeon && m_Recruiter.Move(Now()))) return k_GlanceSeconds;
        const bool isThinking = !isInDungeon && Now() >= m_NextThought;
        if (const std::optional<double> pause = isThinking ? Decide() : std::nullopt) return *pause;
    }
    if (isTapping && !Input::TargetAt(Battlefield()).widget) m_Finger.Tap(Battlefield());
    return beat;
}

void Bot::NoteGuidance() {
    if (!TutorialManager::Instance().isRunning() || Prompts::PointedSpot()) m_LastGuidance = Now();
}

bool Bot::IsGuided() const {
    // A lesson that points at a button of a screen closed before its pointer came up waits, as the game means it to,
    // for that screen to be opened again; the bot plays on meanwhile, as a player would, and follows it when it does.
    return TutorialManager::Instance().isRunning() && Now() - m_LastGuidance < k_LessonPatienceSeconds;
}

std::optional<double> Bot::Decide() {
    // While the title monster waits, the same wave comes again and again and pays for purchase after purchase, and the
    // run stands still: a challenge that the damage wins, or one that has waited long, comes before any purchase.
    if (ChallengeTorvanax()) {
        m_NextThought = Now() + m_Profile.thinkSeconds;
        return k_GlanceSeconds;
    }
    const int purchases = m_Shopper.purchases();
    if (Shop()) {
        // Opening the list or scrolling it is part of the same thought, which a purchase ends, or a few moves in vain.
        m_MovesInThought = m_Shopper.purchases() > purchases ? k_MovesInAThought : m_MovesInThought + 1;
        if (m_MovesInThought >= k_MovesInAThought) {
            m_NextThought = Now() + m_Profile.thinkSeconds;
            m_MovesInThought = 0;
        }
        return m_Profile.beatSeconds;
    }
    if (!OpenMissions() && !TakeRevenge()) return std::nullopt;
    m_NextThought = Now() + m_Profile.thinkSeconds;
    return k_GlanceSeconds;
}

bool Bot::SwipeFever() {
    if (!GameCanvasManager::Instance().feverPoint->crosshair->IsActive()) return false;
    m_Finger.Swipe(Battlefield() - k_HalfASwipe, Battlefield() + k_HalfASwipe, k_SwipeSeconds);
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
    const std::optional<Purchase> best =
        m_Profile.buysCheapest ? Purchase::Cheapest() : Purchase::Best(TapsPerSecond());
    return (best && best->IsAffordable() && m_Shopper.Buy(best->buildingID)) || m_Shopper.CloseList();
}

bool Bot::Dispatch() {
    const std::optional<std::string> city = Now() < m_NextDispatch ? std::nullopt : AffordableCity();
    if (!city) return false;
    HQManager& hq = HQManager::Instance();
    if (!hq.isShown()) return m_Finger.TryTap(&MainCanvasManager::Instance().hqButton->Object());
    const DispatchCityPanel& panel = *hq.cityListPanel->dispatchCityPanel;
    if (panel.IsActive() && panel.cityId() == *city) return m_Finger.TryTap(&panel.dispatchButton->Object());
    // The headquarters open on a city that has just reached its level; another is found by its pin, turning the globe
    // until the pin comes round. One that cannot be found leaves the coins to the city in play for a while.
    if (m_Finger.TryTap(World::FindObject("CityPin_" + *city).Get())) {
        m_GlobeTurns = 0;
        return true;
    }
    if (m_GlobeTurns >= k_GlobeTurnsToFindACity) {
        m_GlobeTurns = 0;
        m_NextDispatch = Now() + k_DispatchRestSeconds;
        return false;
    }
    ++m_GlobeTurns;
    m_Finger.Drag(Globe(), Globe() + k_GlobeTurn);
    return true;
}

bool Bot::ConfirmDispatch() {
    if (!HQPopupManager::hasInstance() || !AffordableCity()) return false;
    const HQConfirmPopup& popup = *HQPopupManager::Instance().confirmPopup;
    return popup.IsActive() && m_Finger.TryTap(popup.Object().FindDescendant("okButton").Get());
}

bool Bot::OpenMissions() {
    return std::ranges::any_of(MissionManager::PlayedMissions(), &MissionSave::cleared) &&
           m_Finger.TryTap(World::FindObject("Missions").Get());
}

bool Bot::PlayCard() {
    InGameKaijuCardUI& hand = *MainCanvasManager::Instance().kaijuCardUI;
    if (hand.cannotOpen() || hand.isClosing()) return false;
    // Cards are kept for the giants, against whose clock they count.
    const Monster& enemy = Monster::Instance();
    const bool isWorthIt = enemy.isGiant() && enemy.IsHittable();
    const auto playable = std::ranges::find_if(hand.cardUIElements, [](const Ref<InGameKaijuCardUIElement>& card) {
        const auto saved = Save().GetKaijuCard(card->cardID());
        return card->hasCard() && saved && saved->coolTime <= 0 && Mana::Instance().mana() >= saved->data().cost;
    });
    const bool canPlay = isWorthIt && playable != hand.cardUIElements.end();
    // An open hand covers the city, so it is put away when there is nothing to play.
    if (hand.isOpen() && !canPlay) return m_Finger.TryTap(&hand.closeButton->Object());
    if (!canPlay) return false;
    if (!hand.isOpen()) return m_Finger.TryTap(&hand.openButton->Object());
    // The open cards rise for a moment, and are judged playable once a second.
    if (!(*playable)->isActive()) return false;
    const Vec2 from = Objects::ScreenCenter((*playable)->Object());
    m_Finger.Swipe(from, from + Vec2(0, k_CardLift), m_Profile.beatSeconds);
    return true;
}

bool Bot::TakeRevenge() {
    return m_Finger.TryTap(&MainCanvasManager::Instance().revengeButton->Object());
}

bool Bot::ChallengeTorvanax() {
    const CitySave& city = *Save().currentCity();
    if (!city.isTorvanaxReady) {
        m_TorvanaxWaitingSince.reset();
        return false;
    }
    if (!m_TorvanaxWaitingSince) m_TorvanaxWaitingSince = Now();

    // The sum leaves out what counts only in the fight, such as weak points, so one that has waited long is tried.
    const double health = (city.monsterHP * city.data().monsterHPMultiply).ToDouble() * city.torvanaxHpMultiplier();
    const double timeLimit = GameData::Constant(MetaData::k_ConstantID_TimeLimit_Torvanax);
    const bool isOverdue = Now() - *m_TorvanaxWaitingSince >= k_TorvanaxPatienceSeconds;
    const bool isReady = isOverdue || Purchase::Firepower(TapsPerSecond()) * timeLimit >= health;
    if (!isReady || !m_Finger.TryTap(&MainCanvasManager::Instance().torvanaxChallengeButton->Object())) return false;
    m_TorvanaxWaitingSince = Now();
    return true;
}
