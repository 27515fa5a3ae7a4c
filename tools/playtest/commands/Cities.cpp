#include "game/battle/InGameManager.h"
#include "game/state/SaveData.h"
#include "tools/playtest/Command.h"

namespace {
const Command k_City("city", "ID", "Goes to that city, as entering it on the world map does.",
                     [](Playthrough& play, Arguments& arguments) {
                         if (!InGameManager::hasInstance()) Fail("there is no battle to leave");
                         const std::string cityID = arguments.TakeText("a city");
                         // A city that waits for its dispatch is open once it is entered, as the dispatch leaves it.
                         const auto city = Save().GetCity(cityID);
                         if (city && city->phase == CitySave::Phase::CanDispatch) {
                             city->ChangePhase(CitySave::Phase::Open);
                         }
                         InGameManager::ChangeCity(cityID);
                         play.RunFrames();
                     });
}  // namespace
