/*
 * Edits heroes and moonstone in the loaded save, then runs frames so that the game can take up the
 * change.
 */
#include "game/state/SaveData.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

void SetHeroLevel(Playthrough& play, Arguments& arguments) {
    const std::string heroID = arguments.TakeText("a hero");
    const int level = arguments.TakeCount("a level");
    const auto hero = LoadedSave().GetHero(heroID);
    if (!hero) Fail("the player has no hero {}", heroID);
    // Written straight to the hero's record: no upgrade is bought and no event is raised here. A
    // hero the player does not own is refused, not added.
    hero->level = level;
    play.RunFrames();
}

void GiveMoonstone(Playthrough& play, Arguments& arguments) {
    LoadedSave().IncreaseMoonstone(arguments.TakeCount("an amount"));
    play.RunFrames();
}

const Command k_Moonstone("moonstone", "AMOUNT", "Gives the player moonstone.", &GiveMoonstone);
const Command k_HeroLevel("herolevel", "HERO LEVEL", "Sets the level of a hero that the player owns.", &SetHeroLevel);

}  // namespace
