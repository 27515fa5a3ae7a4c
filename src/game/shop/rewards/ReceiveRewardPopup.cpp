/*
 * Takes the title from the first parameter and the coins from the second; a missing one leaves its
 * text empty.
 */
#include "game/shop/rewards/ReceiveRewardPopup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(ReceiveRewardPopup)

void ReceiveRewardPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    const auto& texts = popupInfo.paramArray;
    titleText->SetText(!texts.empty() ? texts[0] : std::string());
    coinText->SetText(texts.size() > 1 ? texts[1] : std::string());
}
