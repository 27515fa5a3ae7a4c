/*
 * Compares the shards with the draw's current cost from the save, while the price shown is the
 * text passed in.
 */
#include "game/hq/artifacts/ArtifactLotsPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(ArtifactLotsPopup)

void ArtifactLotsPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    // An exact match is enough: 100 shards pay a cost of 100.
    const bool canPay = Save().timeShard() >= Save().GetArtifactLotsCost();
    okButton->SetInteractable(canPay);
    deactivatedImage->SetActive(!canPay);
    costText->SetText(popupInfo.paramArray.at(0));
    costText->color = canPay ? onColor : offColor;
    currentTimeShardText->SetText(FormatNumber(Save().timeShard()));
}
