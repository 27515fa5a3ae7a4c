#include "game/battle/InGameManager.h"
#include "tools/playtest/Command.h"

namespace {
const Command k_City("city", "ID", "Goes to that city, as entering it on the world map does.",
                     [](Playthrough& play, Arguments& arguments) {
                         if (!InGameManager::hasInstance()) Fail("there is no battle to leave");
                         InGameManager::ChangeCity(arguments.TakeText("a city"));
                         play.RunFrames();
                     });
}  // namespace
