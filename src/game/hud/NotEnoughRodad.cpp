/*
 * Opens the shared notice popup when a price in rodad cannot be met, and leads from it to the
 * battle's quick shop.
 */
#include "game/hud/NotEnoughRodad.h"

#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/MainCanvasManager.h"
#include "game/ui/GlobalUI.h"

void ShowNotEnoughRodad() {
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(MetaData::k_TextID_NotEnoughRodadTitle),
                                               ToGameText(MetaData::k_TextID_NotEnoughRodad),
                                               ToGameText(MetaData::k_TextID_GotoShop), [] {
                                                   // Tested when the callback runs, not when the popup
                                                   // opens; with no HUD present, it does nothing.
                                                   if (MainCanvasManager::hasInstance())
                                                       MainCanvasManager::Instance().ShowFastShop(true, false);
                                               });
}
