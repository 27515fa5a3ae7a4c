/*
 * Defines the values that a script can read from the battle and the save, and two commands that
 * give the player a hero or a card and put it to use at once. The values are lambdas, so a reading
 * is taken when it is asked for, not when the value is defined. Whatever goes through InBattle
 * needs its manager to exist; the rest needs no battle manager.
 */
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/BuffAutoClick.h"
#include "game/battle/buffs/BuffCardCoolTime.h"
#include "game/battle/buffs/BuffManager.h"
#include "game/battle/buffs/Mana.h"
#include "game/battle/flow/BossTimer.h"
#include "game/battle/hero/CityManager.h"
#include "game/battle/skills/CardEffects.h"
#include "game/core/Stats.h"
#include "game/stage_events/camera/CameraManager.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {
// Checks hasInstance first, so that a reading outside a battle ends as Value::Unavailable with a
// reason, and Instance() is not called without a manager.
template <class Manager>
Manager& InBattle() {
    if (!Manager::hasInstance()) throw Value::Unavailable("there is no battle");
    return Manager::Instance();
}

const Value k_Started("battle.started", [] { return InBattle<InGameManager>().started(); });
const Value k_TimeLeft("battle.timeLeft", [] { return InBattle<BossTimer>().remainTime(); });
const Value k_Mana("battle.mana", [] { return InBattle<Mana>().currentMana(); });
// A static flag, read without InBattle, so this value does not become unavailable outside a
// battle.
const Value k_AutoClick("battle.autoClick", [] { return BuffAutoClick::enabled; });
const Value k_SpawnSpeed("battle.spawnSpeed", [] { return InBattle<Stats>().Get(Stats::Key::SpawnSpeedByCard); });
const Value k_HeroAttacks("hero.attacks", [] { return InBattle<CityManager>().attackCount(); });
const Value k_Zoom("camera.zoom", [] { return InBattle<CameraManager>().zoomRate(); });
const Value k_Focuses("camera.focuses", [] { return InBattle<CameraManager>().focusCount(); });
const Value k_TorvanaxReady("save.torvanaxReady", [] { return LoadedSave().isTorvanaxReady(); });
const Value k_BoostLevel("save.boostLevel", [] { return LoadedSave().currentCity()->boostLevel; });

const Command k_Hero("hero", "HERO", "Gives the player that hero and posts it in the current city.",
                     [](Playthrough& play, Arguments& arguments) {
                         const std::string heroID = arguments.TakeText("a hero's id");
                         SaveData& save = LoadedSave();
                         // A hero already owned is not added twice; running the command again only
                         // posts it anew.
                         if (!save.ContainsHero(heroID)) save.AddHero(heroID);
                         save.ChangeHeroCity(heroID, save.currentCityID());
                         // The save names the new city before this routine starts, so the routine
                         // finds the posting already made.
                         InBattle<InGameManager>().StartRoutine(InGameManager::UpdateHero(heroID));
                         play.RunFrames();
                     });

const Command k_Card("card", "CARD", "Gives the player that card and plays it for free.",
                     [](Playthrough& play, Arguments& arguments) {
                         const std::string cardID = arguments.TakeText("a card's id");
                         if (!LoadedSave().ContainsKaijuCard(cardID)) LoadedSave().AddKaijuCard(cardID);
                         // The buff is handed over as a unique_ptr, so this code keeps no hold on
                         // it, and it is in place before the card's effects begin.
                         InBattle<BuffManager>().AddBuff(std::make_unique<BuffCardCoolTime>(cardID));
                         InBattle<CardEffects>().Play(cardID);
                         play.RunFrames();
                     });
}  // namespace
