/*
 * Gives the panel at the index full opacity and input and takes both from the rest; an index
 * outside the array hides them all.
 */
#include "game/hud/InGameMainPanel.h"

#include "engine/ui/Group.h"

DEFINE_COMPONENT(InGameMainPanel)

void InGameMainPanel::ActivePanel(int index) {
    int position = 0;
    for (Group* panel : panelCanvasGroupArray) {
        const bool isShown = position++ == index;
        panel->SetOpacity(isShown ? 1 : 0);
        panel->blocksInput = isShown;
    }
}
