/*
 * Shows two ready-made texts taken by position, the reward first and the price second.
 */
#include "game/hq/artifacts/TimeShardRewardPopup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(TimeShardRewardPopup)

void TimeShardRewardPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    rewardText->SetText(popupInfo.paramArray.at(0));
    costText->SetText(popupInfo.paramArray.at(1));
}
