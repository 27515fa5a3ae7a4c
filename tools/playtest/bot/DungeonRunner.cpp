#include "tools/playtest/bot/DungeonRunner.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/loading/CommonLoadingUI.h"
#include "game/battle/monster/Monster.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/collections/CardUI.h"
#include "game/collections/dungeon/DungeonHeroItem.h"
#include "game/collections/dungeon/DungeonHeroSelectPopup.h"
#include "game/collections/dungeon/DungeonKaijuCardSelectPopup.h"
#include "game/collections/dungeon/MovieDungeonPopup.h"
#include "game/collections/dungeon/MovieDungeonReadyPopup.h"
#include "game/core/MetaData.h"
#include "game/hud/MainCanvasManager.h"
#include "game/stage_events/fever/FeverBonus.h"
#include "game/stage_events/fever/FeverTime.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/state/records/DungeonSave.h"
#include "game/state/records/HeroSave.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/DungeonDeck.h"
#include "tools/playtest/bot/OnShow.h"
#include "tools/playtest/bot/Shopper.h"
#include "tools/playtest/bot/TimeTraveller.h"

namespace {

/// Before a dungeon whose way in could not be found is looked for again.
constexpr double k_RestSeconds = 60;
/// A short stint, such as a script's look at a city, stays in the city.
constexpr double k_StintSeconds = 20 * 60;

bool IsInDeck(const DungeonSave& dungeon, const std::string& cardID) {
    return std::ranges::find(dungeon.kaijuCardIDList, cardID) != dungeon.kaijuCardIDList.end();
}

bool HasFreeSlot(const DungeonSave& dungeon) {
    return std::ranges::any_of(dungeon.kaijuCardIDList, &std::string::empty);
}

/// The next card to take out of the deck or put into it, towards the deck that wins: one in the deck that the best
/// lack first, to make room, then one of the best that the deck lacks.
std::optional<std::string> NextChange(const DungeonSave& dungeon, const std::vector<std::string>& best) {
    for (const std::string& cardID : dungeon.kaijuCardIDList) {
        if (!cardID.empty() && std::ranges::find(best, cardID) == best.end()) return cardID;
    }
    if (!HasFreeSlot(dungeon)) return std::nullopt;
    for (const std::string& cardID : best) {
        if (!IsInDeck(dungeon, cardID)) return cardID;
    }
    return std::nullopt;
}

bool IsShown(const char* name) {
    const Ref<SceneObject> found = World::FindObject(name);
    return found && found->IsActiveInHierarchy();
}

}  // namespace

bool DungeonRunner::IsRunning() {
    return Dungeon::isDungeon;
}

std::optional<std::string> DungeonRunner::Due() {
    if (TutorialManager::Instance().isRunning() ||
        !Save().IsFinishedTutorial(MetaData::k_TutorialID_Tutorial_MovieDungeon)) {
        return std::nullopt;
    }
    const DateTime now = DateTime::UtcNow();
    const std::vector<std::string> opened = Dungeon::FindOpenedDungeonList(now);
    if (opened.empty()) return std::nullopt;
    const DungeonData& dungeon = *GameData::Instance().dungeons.at(opened.front());
    const double stage =
        StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_StagePrefix + dungeon.cityID);
    if (stage < dungeon.minReachingStage) return std::nullopt;
    // The day's tickets come as the popup is confirmed on a new day; tickets bought with premium currency never do.
    const bool isRefillDue = Save().ticketReceiveTime().ToLocalTime().date() < now.ToLocalTime().date();
    if (Save().ticket() <= 0 && !isRefillDue) return std::nullopt;
    return opened.front();
}

bool DungeonRunner::Move(double now) {
    if (now < k_StintSeconds || now < m_RestUntil || !Due()) return false;
    // A boss's clock would run out while the bot is away, but the last stage's boss only comes back.
    if (Monster::Instance().isGiant() && !TimeTraveller::IsAtTheEnd()) return false;
    HQManager& hq = HQManager::Instance();
    if (!hq.isShown()) return m_Finger.TryTap(&MainCanvasManager::Instance().hqButton->Object()) || Rest(now);
    // The side button is the world map's; a tab's page or the Moon covers it.
    return TryTapButton(m_Finger, hq.cityListPanel->movieStageButton) || TryTapButton(m_Finger, hq.worldTab) ||
           Rest(now);
}

bool DungeonRunner::AnswerPopup(double now, double tapsPerSecond) {
    m_TapsPerSecond = tapsPerSecond;
    const bool isIdle = now < k_StintSeconds || now < m_RestUntil;
    const std::optional<std::string> dungeonID = isIdle ? std::nullopt : Due();
    if (!dungeonID) return false;
    // The innermost screen is answered first.
    return AnswerHero() || AnswerDeck(*dungeonID) || AnswerReady(*dungeonID) || AnswerEntry(*dungeonID);
}

bool DungeonRunner::AnswerEntry(const std::string& dungeonID) {
    const Ref<MovieDungeonPopup> popup = FindOnShow<MovieDungeonPopup>();
    if (!popup || popup->dungeonID() != dungeonID || popup->disableButtonImage->IsActiveInHierarchy()) return false;
    // The ready screen waits for network time.
    if (GlobalUI::Instance().commonLoadingUI->IsActiveInHierarchy()) return true;
    const auto lost = m_LostLevels.find(dungeonID);
    if (lost != m_LostLevels.end() && popup->level() >= lost->second && popup->level() > 1) {
        return m_Finger.TryTap(&popup->levelMinusButtonImage->Object());
    }
    return TryTapButton(m_Finger, popup->okButton);
}

bool DungeonRunner::AnswerReady(const std::string& dungeonID) {
    const Ref<MovieDungeonReadyPopup> ready = FindOnShow<MovieDungeonReadyPopup>();
    if (!ready) return false;
    // With no card or hero to spare, the question about the empty slot is answered yes.
    if (IsShown("commonYesNoPopup")) {
        return m_Finger.TryTap(World::FindObject("commonYesNoPopup")->FindDescendant("okButton").Get());
    }
    const DungeonSave& dungeon = *Save().GetDungeon(dungeonID);
    // A free slot opens the deck's list, and so does a card in the deck.
    if (NextChange(dungeon, DungeonDeck::Best(dungeonID, m_TapsPerSecond))) {
        for (const Ref<Button>& slot : ready->emptyCardButtonArray) {
            if (TryTapButton(m_Finger, slot)) return true;
        }
        for (const Ref<CardUI>& card : ready->cardUIArray) {
            if (card->IsActiveInHierarchy() && m_Finger.TryTap(&card->Object())) return true;
        }
    }
    if (dungeon.heroID.empty() && !Save().GetHeros().empty() && TryTapButton(m_Finger, ready->heroButton)) return true;
    return TryTapButton(m_Finger, ready->okButton);
}

bool DungeonRunner::AnswerDeck(const std::string& dungeonID) {
    const Ref<DungeonKaijuCardSelectPopup> popup = FindOnShow<DungeonKaijuCardSelectPopup>();
    if (!popup) return false;
    const DungeonSave& dungeon = *Save().GetDungeon(dungeonID);
    const std::optional<std::string> change = NextChange(dungeon, DungeonDeck::Best(dungeonID, m_TapsPerSecond));
    if (!change) {
        Input::Back();
        return true;
    }
    // A card is shown, and then taken out of the deck or assigned to its first free slot by the same button.
    if (popup->selectedCardPanel->IsActiveInHierarchy() && popup->selectCardUi->cardId() == *change) {
        return TryTapButton(m_Finger, popup->assignButton);
    }
    for (const Ref<CardUI>& card : popup->ownCardGridTransform->GetAllInChildren<CardUI>()) {
        if (card->cardId() != *change || !card->IsActiveInHierarchy()) continue;
        return m_Finger.TryTap(&card->Object()) || Shopper::ScrollTo(m_Finger, card->Object());
    }
    return false;
}

bool DungeonRunner::AnswerHero() {
    const Ref<DungeonHeroSelectPopup> popup = FindOnShow<DungeonHeroSelectPopup>();
    if (!popup) return false;
    Ref<DungeonHeroItem> strongest;
    int strongestLevel = -1;
    for (const Ref<DungeonHeroItem>& item : World::FindAll<DungeonHeroItem>()) {
        const auto hero = Save().GetHero(item->heroID());
        if (hero && hero->level > strongestLevel) {
            strongest = item;
            strongestLevel = hero->level;
        }
    }
    if (strongest && !strongest->selectedObject->IsActiveInHierarchy() && m_Finger.TryTap(&strongest->Object())) {
        return true;
    }
    return TryTapButton(m_Finger, popup->okButton);
}

bool DungeonRunner::Leave() {
    if (!IsRunning()) return false;
    MainCanvasManager& hud = MainCanvasManager::Instance();
    const bool isLost = hud.defeatUI->IsActive();
    const bool isCleared = FeverTime::Instance().feverBonus->dungeonFinishObject->IsActive();
    if (!isLost && !isCleared) return false;
    if (isLost) {
        m_LostLevels[Dungeon::dungeonID] = Dungeon::GetCurrentLevel();
    } else {
        m_LostLevels.erase(Dungeon::dungeonID);
    }
    return TryTapButton(m_Finger, hud.dungeonExitButton);
}

bool DungeonRunner::Rest(double now) {
    m_RestUntil = now + k_RestSeconds;
    return false;
}
