#include "game/hud/NotEnoughRodad.h"

#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/ui/GlobalUI.h"

void ShowNotEnoughRodad() {
    // TODO: let the button lead to the shop's premium currency once the shop exists.
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(MetaData::k_TextID_NotEnoughRodadTitle),
                                               ToGameText(MetaData::k_TextID_NotEnoughRodad));
}
