/*
 * Puts the warning it is handed on screen; the caller composes the whole text.
 */
#include "game/collections/popups/CardGrind2ndConfirmPopup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(CardGrind2ndConfirmPopup)

void CardGrind2ndConfirmPopup::Init(const PopupInfo& popupInfo) {
    descriptionText->SetText(popupInfo.paramArray.at(0));
    BasePopup::Init(popupInfo);
}
