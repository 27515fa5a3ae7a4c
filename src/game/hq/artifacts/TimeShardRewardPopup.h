#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// Asks before premium currency is paid for time shards. Parameters: the shards as text, the price as text.
class TimeShardRewardPopup : public BasePopup {
public:
    Ref<Text> rewardText;
    Ref<Text> costText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(TimeShardRewardPopup, BasePopup, FIELDS(rewardText, costText))
};
