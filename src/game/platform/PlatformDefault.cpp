/*
 * With no platform banner to show, leaving goes through the exit popup.
 */
#include "game/platform/PlatformDefault.h"

#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"

void PlatformDefault::ShowEndingBanner() {
    if (GlobalUI::hasInstance()) GlobalUI::Instance().popup()->OpenExitPopup();
}
