/*
 * Fills the popup's three texts after the base popup's own setup.
 */
#include "game/ui/popups/CommonNoticePopup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(CommonNoticePopup)

void CommonNoticePopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    // paramArray must hold at least three entries; no size is checked before they are read.
    titleText->SetText(popupInfo.paramArray.at(0));
    descText->SetText(popupInfo.paramArray.at(1));
    buttonText->SetText(popupInfo.paramArray.at(2));
}
