/*
 * Shows an owned artifact and runs its level-up and destruction, both of which go through
 * ArtifactTrade by ID. Init looks the record up and keeps it, then Refresh redraws the whole popup
 * from that record. Refresh runs again after a level-up attempt, whether or not it went through.
 * Destruction takes two steps: the button opens a confirm popup, and the trade is made in Destroy,
 * the callback given to that popup.
 */
#include "game/hq/artifacts/ArtifactDetailPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/hq/artifacts/ArtifactLook.h"
#include "game/state/ArtifactTrade.h"
#include "game/state/SaveData.h"
#include "game/tables/records/ArtifactData.h"

DEFINE_COMPONENT(ArtifactDetailPopup)

namespace {
constexpr int k_EffectDecimals = 2;
}  // namespace

void ArtifactDetailPopup::OnCreated() {
    BasePopup::OnCreated();
    levelUpButton->onClick.Add(this, &ArtifactDetailPopup::OnLevelUpButtonClick);
    destroyButton->onClick.Add(this, &ArtifactDetailPopup::OnDestroyButtonClick);
}

void ArtifactDetailPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_ArtifactID = popupInfo.paramArray.at(0);
    // The shared pointer keeps the record alive even after the save has dropped it, so a non-null
    // m_Save does not prove ownership. That is why later uses also ask ContainsArtifact.
    m_Save = Save().GetArtifact(m_ArtifactID);
    Refresh();
}

void ArtifactDetailPopup::Refresh() {
    // Refreshed by a result that may come after the artifact has gone.
    if (!m_Save || !Save().ContainsArtifact(m_ArtifactID)) return;
    const ArtifactSave& artifact = *m_Save;
    const ArtifactData& data = artifact.data();
    ShowArtifact(artifact);

    const bool isMax = artifact.isMaxLevel();
    nextEffectObject->SetActive(!isMax);
    nextUniqueEffectObject->SetActive(!isMax);
    maxLevelDescriptionText->SetActive(isMax);
    if (isMax) {
        nextEffectText->SetText({});
    } else {
        nextEffectText->SetText(FormatGameText(MetaData::k_TextID_Skill_Damage,
                                               FormatNumber(artifact.nextEffectValue(), k_EffectDecimals)));
        // The text's ID is built from the table: a uniqueEffectType of "X" looks up "Skill_X", so
        // each type needs a text under that name.
        nextUniqueEffectText->SetText(FormatGameText("Skill_" + data.uniqueEffectType,
                                                     FormatNumber(artifact.nextUniqueEffectValue(), k_EffectDecimals)));
        ArtifactLook::ShowTargetIcon(*nextUniqueEffectImage, m_ArtifactID);
    }
    destroyRewardText->SetText(
        FormatGameText("HQ_ArtifactDestroyRewardFormat", FormatNumber(artifact.destroyReward())));
    levelUpCostText->SetText(isMax ? ToGameText("Max") : FormatNumber(artifact.levelUpCost()));
    destroyCostText->SetText(FormatNumber(artifact.destroyCost()));
    levelUpButton->SetInteractable(ArtifactTrade::CanLevelUp(artifact));
    destroyButton->SetInteractable(ArtifactTrade::CanDestroy(artifact));
}

void ArtifactDetailPopup::OnLevelUpButtonClick() {
    if (!ArtifactTrade::LevelUp(m_ArtifactID)) return Refresh();
    // Refresh is handed over as the popup's callback and also called right below, so the new level
    // already stands behind the result.
    HQPopupManager::Instance().OpenLevelUpArtifactPopup(m_ArtifactID, {this, &ArtifactDetailPopup::Refresh});
    Refresh();
}

void ArtifactDetailPopup::OnDestroyButtonClick() {
    if (!m_Save || !Save().ContainsArtifact(m_ArtifactID)) return;
    HQPopupManager::Instance().OpenDestroyArtifactConfirmPopup("+ " + std::to_string(m_Save->destroyReward()),
                                                               std::to_string(m_Save->destroyCost()),
                                                               {this, &ArtifactDetailPopup::Destroy});
}

void ArtifactDetailPopup::Destroy() {
    const std::string artifactID = m_ArtifactID;
    if (!ArtifactTrade::Destroy(artifactID)) return Refresh();
    // The result popup gets OkEvent as its callback instead of Refresh, since a destroyed artifact
    // leaves nothing here to redraw.
    HQPopupManager::Instance().OpenDestroyArtifactPopup(artifactID, {this, &ArtifactDetailPopup::OkEvent});
}
