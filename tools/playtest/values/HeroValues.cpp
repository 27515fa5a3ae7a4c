/*
 * Answers questions about heroes and costumes, partly from the save and partly from the managers
 * of the running game. Values from the save need only a loaded save, while the others go through
 * InBattle and are unavailable until the manager they read exists.
 */
#include "engine/ui/Image.h"
#include "game/battle/buffs/Mana.h"
#include "game/battle/hero/CityManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/Stats.h"
#include "game/tutorial/Dialogue.h"
#include "game/tutorial/DialogueManager.h"
#include "game/tutorial/OperatorFigure.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

// Throws for a hero the player does not have, which makes level and city unavailable instead of
// zero or empty. To ask about ownership itself, use hero.owned., which answers false in that case.
const HeroSave& Hero(const std::string& id) {
    const auto hero = LoadedSave().GetHero(id);
    if (!hero) throw Value::Unavailable("the player has no hero " + id);
    return *hero;
}

const Value k_Owned("heroes.owned", [] { return static_cast<double>(LoadedSave().GetHeros().size()); });
const Value k_Owns("hero.owned.", [](const std::string& id) { return LoadedSave().ContainsHero(id); });
const Value k_Level("hero.level.", [](const std::string& id) { return Hero(id).level; });
const Value k_City("hero.city.", [](const std::string& id) { return Hero(id).cityID; });
const Value k_CityHero("city.hero.", [](const std::string& id) { return LoadedSave().GetCityHero(id); });
// Works for any class with hasInstance and Instance. The message is the same for all of them, so a
// missing HQManager or DialogueManager is also reported as there being no battle.
template <class Manager>
const Manager& InBattle() {
    if (!Manager::hasInstance()) throw Value::Unavailable("there is no battle");
    return Manager::Instance();
}

const Value k_OnStage("hero.onStage", [] { return InBattle<CityManager>().loadedHeroID(); });
const Value k_MaxMana("battle.maxMana", [] { return InBattle<Mana>().maxMana(); });
const Value k_ManaRegen("battle.manaRegen", [] { return InBattle<Stats>().Get(Stats::Key::ManaRegen); });
const Value k_Costume("costume.current", [] { return LoadedSave().currentCostumeID(); });
const Value k_Costumes("costumes.owned", [] { return static_cast<double>(LoadedSave().costumes().size()); });

/// The sprite of the operator's portrait on the world map.
const Value k_MapOperator("worldmap.operator", [] {
    // The portrait may have no sprite, and then the answer is empty text rather than an exception.
    const auto& image = InBattle<HQManager>().cityListPanel->operatorImage;
    return image->sprite ? image->sprite->name : std::string();
});
/// The costume in which she stands in the big dialogue box on the left, once her figure has arrived.
const Value k_DialogueCostume("dialogue.costume", [] {
    return InBattle<DialogueManager>().bigLeft->faceSkeletonGraphic->shownCostumeID();
});

}  // namespace
