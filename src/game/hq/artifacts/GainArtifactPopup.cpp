/*
 * Shows the artifact named by the parameter, and decides by a lookup in the save how much more to
 * show. The picture and name come from the table by ID, so they can still be shown once the
 * artifact has been destroyed.
 */
#include "game/hq/artifacts/GainArtifactPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/hq/artifacts/ArtifactLook.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(GainArtifactPopup)

void GainArtifactPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    const std::string& artifactID = popupInfo.paramArray.at(0);
    ArtifactLook::ShowPictureAndName(artifactID, *artifactImage, *nameText);
    const auto artifact = Save().GetArtifact(artifactID);
    // A destroyed artifact shows only what it was.
    levelUpText->SetActive(artifact != nullptr);
    teamLayoutGroup->SetActive(artifact != nullptr);
    layoutGroup->SetActive(artifact != nullptr);
    if (!artifact) return;
    std::string level = FormatGameText("Level", artifact->level);
    // At the cap the level text gains a suffix, as in "Level 10 (Max)" if the texts read that way.
    if (artifact->isMaxLevel()) level += " (" + ToGameText("Max") + ")";
    levelUpText->SetText(level);
    teamEffectDescriptionText->SetText(artifact->currentEffectText());
    teamLayoutGroup->RebuildLayout();
    uniqueEffectDescriptionText->SetText(artifact->currentUniqueEffectText());
    if (ArtifactLook::ShowTargetIcon(*uniqueEffectImage, artifactID)) layoutGroup->RebuildLayout();
}
