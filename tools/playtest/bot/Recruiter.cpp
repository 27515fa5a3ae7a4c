/*
 * Works out from the save which hero errand is due and taps through the hero screens to run it. No
 * errand is remembered between calls: Move and AnswerPopup both ask Due() afresh, so once a tap
 * has changed the save, the next call goes on from there. Move opens the list, and AnswerPopup
 * then makes at most one tap a call. The only state kept is m_RestUntil, which holds both back
 * after a hero screen offered nothing to tap.
 */
#include "tools/playtest/bot/Recruiter.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/collections/heroes/GainHeroPopup.h"
#include "game/collections/heroes/HeroCityItem.h"
#include "game/collections/heroes/HeroDetailPopup.h"
#include "game/collections/heroes/HeroItem.h"
#include "game/collections/heroes/HerosPopup.h"
#include "game/collections/heroes/SelectHeroCityPopup.h"
#include "game/hud/MainCanvasManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/OnShow.h"

namespace {

/// Before an errand that could not be run is tried again.
constexpr double k_RestSeconds = 5 * 60;

// Rows marked shopBuy do not count as left, so a player who owns all the others stops drawing,
// however much moonstone is held.
bool CanDraw() {
    const bool isLeft = std::ranges::any_of(GameData::Instance().heros, [](const auto& row) {
        return !row.second->shopBuy && !Save().ContainsHero(row.first);
    });
    return isLeft && Save().moonstone() >= Save().GetHeroLotsCost();
}

}  // namespace

// The order of the checks is the priority: posting a hero, then a draw, then a level. With a draw
// at 50 and a level at 20, a player holding 30 moonstone buys the level, and one holding 60 draws.
std::optional<Recruiter::Task> Recruiter::Due() {
    // A dungeon brings heroes of its own choosing.
    if (TutorialManager::Instance().isRunning() || HerosPopup::IsHeroSelectionTutorial() || Dungeon::isDungeon) {
        return std::nullopt;
    }
    const std::string cityID = Save().currentCityID();
    const std::string heroID = Save().GetCityHero(cityID);
    // The city in play is the one that a hero helps; one who serves a city left behind is brought along.
    if (heroID.empty() && !Save().GetHeros().empty()) {
        // The emptiness check above is what allows strongest to be dereferenced. Of heroes at the
        // same level, the first one in the container wins.
        const auto strongest =
            std::ranges::max_element(Save().GetHeros(), {}, [](const auto& entry) { return entry.second->level; });
        return Task{Errand::Send, strongest->first};
    }
    if (CanDraw()) return Task{Errand::Draw, {}};
    // heroID is still empty here when the player owns no hero at all, so the result is tested
    // before its use.
    const auto hero = Save().GetHero(heroID);
    if (hero && !hero->isMaxLevel() && Save().moonstone() >= hero->levelUpCost()) return Task{Errand::LevelUp, heroID};
    return std::nullopt;
}

bool Recruiter::Move(double now) {
    if (now < m_RestUntil || !Due()) return false;
    return MainCanvasManager::IsHeroButtonShown() &&
           m_Finger.TryTap(&MainCanvasManager::Instance().herosButton->Object());
}

bool Recruiter::AnswerPopup(double now) {
    const std::optional<Task> task = Due();
    if (now < m_RestUntil || !task) return false;
    // The hero just gained, or the level just raised, is shown off first; the bot closes that as any other popup.
    if (FindOnShow<GainHeroPopup>()) return false;
    // The innermost screen is answered first.
    if (AnswerCityChoice() || AnswerDetail(*task) || AnswerList(*task)) return true;
    // A rest starts only when a hero screen is open and took no tap: at 1000 seconds it lasts
    // until 1300. With no such screen up there is no rest, or Move could not open the list in the
    // first place.
    if (FindOnShow<HerosPopup>() || FindOnShow<HeroDetailPopup>() || FindOnShow<SelectHeroCityPopup>())
        m_RestUntil = now + k_RestSeconds;
    return false;
}

bool Recruiter::AnswerList(const Task& task) {
    const Ref<HerosPopup> list = FindOnShow<HerosPopup>();
    if (!list) return false;
    // A draw carries no heroID, so it has to branch off before the search by hero.
    if (task.errand == Errand::Draw) return TryTapButton(m_Finger, list->lotsButton);
    for (const Ref<HeroItem>& item : World::FindAll<HeroItem>()) {
        if (item->heroID() == task.heroID && m_Finger.TryTap(&item->Object())) return true;
    }
    return false;
}

bool Recruiter::AnswerDetail(const Task& task) {
    const Ref<HeroDetailPopup> detail = FindOnShow<HeroDetailPopup>();
    // For a draw, one hero's page is of no use, and the answer is left to AnswerList.
    if (!detail || task.errand == Errand::Draw) return false;
    return TryTapButton(m_Finger, task.errand == Errand::Send ? detail->selectCityButton : detail->levelUpButton);
}

bool Recruiter::AnswerCityChoice() {
    if (!FindOnShow<SelectHeroCityPopup>()) return false;
    for (const Ref<HeroCityItem>& item : World::FindAll<HeroCityItem>()) {
        if (item->cityID() == Save().currentCityID() && m_Finger.TryTap(&item->Object())) return true;
    }
    return false;
}
