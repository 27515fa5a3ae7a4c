#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// Hands over coins with a title; the callback that pays them runs however it closes.
class ReceiveRewardPopup : public BasePopup {
public:
    Ref<Text> titleText, coinText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(ReceiveRewardPopup, BasePopup, FIELDS(titleText, coinText))
};
