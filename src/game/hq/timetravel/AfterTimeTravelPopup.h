#pragma once

#include <cstdint>

#include "game/ui/BasePopup.h"

class Image;
class Text;

/// Greets the player at the start of the new run with the shards that the trip paid, which fly to the time machine
/// as it closes. It reads the trip's shards once, and clears them, so that it shows once.
class AfterTimeTravelPopup : public BasePopup {
public:
    Ref<Image> timeShardImage;
    Ref<Text> timeShardRewardText;

    void Init(const PopupInfo& popupInfo) override;
    void OkEvent() override;
    void CancelEvent() override;
    void ShowEffect();

    COMPONENT(AfterTimeTravelPopup, BasePopup, FIELDS(timeShardImage, timeShardRewardText))

private:
    int64_t m_Reward = 0;
};
