#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// Announces premium currency that waits to be paid; only its ok pays, so a cancel leaves it waiting.
class RewardNoticePopup : public BasePopup {
public:
    Ref<Text> descriptionText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(RewardNoticePopup, BasePopup, FIELDS(descriptionText))
};
