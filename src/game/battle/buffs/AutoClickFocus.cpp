/*
 * Switches one label between two pairs of text and colour: a saved level above 1 picks the bonus
 * pair, level 1 or lower the plain one.
 */
#include "game/battle/buffs/AutoClickFocus.h"

#include "engine/ui/Text.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(AutoClickFocus)

void AutoClickFocus::ShowFocus() {
    if (Save().daily().autoClick().level() > 1) {
        ShowBonus();
    } else {
        ShowClick();
    }
}

void AutoClickFocus::HideFocus() {
    focusText->SetActive(false);
}

void AutoClickFocus::Show(std::string_view textID, Color color) {
    focusText->SetTextId(textID);
    focusText->color = color;
    focusText->SetActive(true);
}
