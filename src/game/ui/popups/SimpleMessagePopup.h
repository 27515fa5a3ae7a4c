/*
 * Declares a popup whose own part of the setup is to fill a single text.
 */
#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// Shows its one parameter.
class SimpleMessagePopup : public BasePopup {
public:
    Ref<Text> messageText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(SimpleMessagePopup, BasePopup, FIELDS(messageText))
};
