#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// Asks once more before a rare or raised card is ground.
class CardGrind2ndConfirmPopup : public BasePopup {
public:
    Ref<Text> descriptionText;

    /// Parameter 0 is the warning.
    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(CardGrind2ndConfirmPopup, BasePopup, FIELDS(descriptionText))
};
