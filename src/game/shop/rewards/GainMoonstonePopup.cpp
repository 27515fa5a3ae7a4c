/*
 * Passes the info on to the base unchanged and shows its first parameter, or nothing without one.
 */
#include "game/shop/rewards/GainMoonstonePopup.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(GainMoonstonePopup)

void GainMoonstonePopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    moonstoneText->SetText(popupInfo.paramArray.empty() ? std::string() : popupInfo.paramArray[0]);
}
