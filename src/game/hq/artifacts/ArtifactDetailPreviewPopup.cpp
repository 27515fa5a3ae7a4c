/*
 * Shows an artifact from its ID alone: Init builds a temporary ArtifactSave instead of looking one
 * up in the save. ShowArtifact is shared with the derived ArtifactDetailPopup, which passes the
 * stored record.
 */
#include "game/hq/artifacts/ArtifactDetailPreviewPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/hq/artifacts/ArtifactLook.h"
#include "game/state/records/ArtifactSave.h"

DEFINE_COMPONENT(ArtifactDetailPreviewPopup)

void ArtifactDetailPreviewPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    // A first level's record reads exactly the row's base values.
    ShowArtifact(ArtifactSave(popupInfo.paramArray.at(0)));
}

void ArtifactDetailPreviewPopup::ShowArtifact(const ArtifactSave& artifact) {
    ArtifactLook::ShowPictureAndName(artifact.artifactID, *artifactImage, *nameText);
    // Level 7 reads "Lv. 7", followed by the game's text for "Max" once 7 is the cap.
    levelText->SetText(FormatWith("Lv. {0} {1}", {artifact.level, artifact.isMaxLevel() ? ToGameText("Max") : ""}));
    currentEffectText->SetText(artifact.currentEffectText());
    currentUniqueEffectText->SetText(artifact.currentUniqueEffectText());
    ArtifactLook::ShowTargetIcon(*currentUniqueEffectImage, artifact.artifactID);
}
