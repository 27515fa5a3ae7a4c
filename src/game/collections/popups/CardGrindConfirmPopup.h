#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// Asks before a card is ground into powder, and says how much it pays.
class CardGrindConfirmPopup : public BasePopup {
public:
    Ref<Text> descriptionText, rewardText;

    /// Parameters: the card, the question, the powder.
    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(CardGrindConfirmPopup, BasePopup, FIELDS(descriptionText, rewardText))
};
