/*
 * Puts the first parameter into the message text, after the base popup's own setup.
 */
#include "game/ui/popups/SimpleMessagePopup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(SimpleMessagePopup)

void SimpleMessagePopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    // paramArray must not be empty.
    messageText->SetText(popupInfo.paramArray.at(0));
}
