#include "game/battle/buffs/Mana.h"
#include "game/battle/hero/CityManager.h"
#include "game/core/Stats.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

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
const Value k_CostumeLevel("costume.level.", [](const std::string& id) {
    const auto costume = LoadedSave().costumes().GetOrDefault(id);
    if (!costume) throw Value::Unavailable("the player has no costume " + id);
    return costume->level;
});

}  // namespace
