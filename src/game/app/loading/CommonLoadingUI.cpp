/*
 * Shows or hides the loading spinner, starting and stopping its rotation along with it.
 */
#include "game/app/loading/CommonLoadingUI.h"

#include "game/ui/widgets/UIRotator.h"

DEFINE_COMPONENT(CommonLoadingUI)

void CommonLoadingUI::Show() {
    SetActive(true);
    circleUI->Rotate();
}

void CommonLoadingUI::Hide() {
    SetActive(false);
    circleUI->Stop();
}
