/*
 * Gives the base a copy of the info without its cancel callback, then puts the first parameter, if
 * there is one, into the notice's text.
 */
#include "game/shop/rewards/RewardNoticePopup.h"

#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"

DEFINE_COMPONENT(RewardNoticePopup)

void RewardNoticePopup::Init(const PopupInfo& popupInfo) {
    PopupInfo info = popupInfo;
    info.cancelCallback = {};
    BasePopup::Init(info);
    const std::string amount = popupInfo.paramArray.empty() ? std::string() : popupInfo.paramArray[0];
    descriptionText->SetText(FormatGameText("Achievement_100", amount));
}
