/*
 * Passes a string on to a Text found among its children.
 */
#include "game/stage_events/fever/FeverCount.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(FeverCount)

void FeverCount::SetText(std::string_view text) {
    Object().GetInChildren<Text>(Search::All)->SetText(text);
}
