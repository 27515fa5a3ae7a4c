/*
 * Gives the base a copy of the info without its cancel callback; the first parameter is the
 * reward, the second the cost.
 */
#include "game/shop/rewards/TimeShardRewardPopup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(TimeShardRewardPopup)

void TimeShardRewardPopup::Init(const PopupInfo& popupInfo) {
    PopupInfo info = popupInfo;
    info.cancelCallback = {};
    BasePopup::Init(info);
    const auto& texts = popupInfo.paramArray;
    rewardText->SetText(!texts.empty() ? texts[0] : std::string());
    costText->SetText(texts.size() > 1 ? texts[1] : std::string());
}
