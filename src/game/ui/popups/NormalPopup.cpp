#include "game/ui/popups/NormalPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(NormalPopup)

void NormalPopup::Init(const PopupInfo& popupInfo) {
    descriptionText->SetText(popupInfo.paramArray.at(0));
    if (popupInfo.paramArray.size() > 1) {
        const bool isSingle = popupInfo.paramArray[1] == EnumName(ButtonType::Single);
        const bool hasOk = static_cast<bool>(popupInfo.okCallback);
        okButton->SetActive(hasOk || (!isSingle && popupInfo.cancelCallback));
        cancelButton->SetActive(!isSingle || !hasOk);
    }
    // Last, so that the back key sees the buttons as they end up.
    BasePopup::Init(popupInfo);
}
