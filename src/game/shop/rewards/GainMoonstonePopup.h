#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// Shows the moonstone that a Moon area yielded; the callback runs however it closes.
class GainMoonstonePopup : public BasePopup {
public:
    Ref<Text> moonstoneText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(GainMoonstonePopup, BasePopup, FIELDS(moonstoneText))
};
