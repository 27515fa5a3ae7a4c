/*
 * Shows the question and the powder as ready-made texts; parameter 0 is not read here.
 */
#include "game/collections/popups/CardGrindConfirmPopup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(CardGrindConfirmPopup)

void CardGrindConfirmPopup::Init(const PopupInfo& popupInfo) {
    descriptionText->SetText(popupInfo.paramArray.at(1));
    rewardText->SetText(popupInfo.paramArray.at(2));
    BasePopup::Init(popupInfo);
}
