#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// Asks whether to trade a cost for time shards; only its ok runs the callback.
class TimeShardRewardPopup : public BasePopup {
public:
    Ref<Text> rewardText, costText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(TimeShardRewardPopup, BasePopup, FIELDS(rewardText, costText))
};
