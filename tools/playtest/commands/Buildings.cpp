/*
 * Defines the script command that calls a building's FireEvent directly, with an empty argument,
 * so that a script need not wait for a boss.
 */
#include "game/battle/buildings/BuildingController.h"
#include "game/battle/buildings/FireEventBuilding.h"
#include "game/city/BuildingManager.h"
#include "tools/playtest/Command.h"

namespace {

const Command k_Ignite("ignite", "BUILDING", "Sets a building on fire, as a boss might.",
                       [](Playthrough& play, Arguments& arguments) {
                           const std::string& id = arguments.TakeText("a building");
                           BuildingManager::Instance().FindBuildingController(id)->Get<FireEventBuilding>()->FireEvent(
                               {});
                           // Lets the game run on before the command returns.
                           play.RunFrames();
                       });

}  // namespace
