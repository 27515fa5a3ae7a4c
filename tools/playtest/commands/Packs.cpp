// Turns over every card of the pack on screen, as a player does: a tap brings a card to the middle, the next turns it.
#include "engine/scene/World.h"
#include "game/collections/packs/GainCard.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Finger.h"

namespace {

void FlipAll(Playthrough& play, Arguments& arguments) {
    if (!arguments.Accept("cards")) Fail("say \"flip cards\"");
    Ref<GainCardPackPopup> pack;
    for (const Ref<GainCardPackPopup>& popup : World::FindAll<GainCardPackPopup>(Search::Active))
        if (popup->cardCount() > 0) pack = popup;
    if (!pack) Fail("no pack is open");
    for (int index = 0; index < pack->cardCount() && pack->openCardCount() < pack->cardCount(); ++index) {
        for (int tap = 0; tap < 2; ++tap) {
            if (!Finger(play).TryTap(&pack->cardAt(index)->Object())) Fail("card {} cannot be tapped", index + 1);
            play.RunSeconds(tap == 0 ? 0.6 : 0.9);
        }
    }
    if (pack->openCardCount() < pack->cardCount()) Fail("the pack's cards do not all turn over");
}

const Command k_Flip("flip", "cards", "Turns over every card of the open pack, one by one.", &FlipAll);

}  // namespace
