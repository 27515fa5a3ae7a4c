#include "game/hq/artifacts/ArtifactDetailPreviewPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hq/artifacts/ArtifactLook.h"
#include "game/state/records/ArtifactSave.h"

DEFINE_COMPONENT(ArtifactDetailPreviewPopup)

void ArtifactDetailPreviewPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    const std::string& artifactID = popupInfo.paramArray.at(0);
    // A first level's record reads exactly the row's base values.
    const ArtifactSave firstLevel(artifactID);
    ArtifactLook::ShowPictureAndName(artifactID, *artifactImage, *nameText);
    levelText->SetText("Lv. 1");
    currentEffectText->SetText(firstLevel.currentEffectText());
    currentUniqueEffectText->SetText(firstLevel.currentUniqueEffectText());
    ArtifactLook::ShowTargetIcon(*currentUniqueEffectImage, artifactID);
}
