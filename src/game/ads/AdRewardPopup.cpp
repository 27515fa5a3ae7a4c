/*
 * Adds a button icon matching the reward's kind; any other kind leaves the icon as it is.
 */
#include "game/ads/AdRewardPopup.h"

#include "engine/ui/Image.h"

DEFINE_COMPONENT(AdRewardPopup)

void AdRewardPopup::Init(const PopupInfo& popupInfo) {
    AdRewardDisplay::Init(popupInfo);
    if (KindOf(popupInfo) == k_Coin) buttonIconImage->SetSprite(coinSprite);
    if (KindOf(popupInfo) == k_Rodad) buttonIconImage->SetSprite(cashSprite);
}
