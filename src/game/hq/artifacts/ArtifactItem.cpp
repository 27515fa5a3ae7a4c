/*
 * Draws one slot of the artifact grid and opens the matching popup on a tap. Init must come before
 * Refresh and before a tap, since it sets the ID that both look up. Ownership is asked of the save
 * each time, so a slot turns from covered to owned at the next Refresh.
 */
#include "game/hq/artifacts/ArtifactItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/hq/timetravel/TimeTravelPanel.h"
#include "game/state/ArtifactTrade.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/records/ArtifactData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ArtifactItem)

namespace {
constexpr auto k_ArtifactBundle = "artifacts";
}  // namespace

void ArtifactItem::OnCreated() {
    m_Button = Get<Button>();
    m_Button->onClick.Add(this, &ArtifactItem::OnClick);
}

void ArtifactItem::Init(std::string artifactID, TimeTravelPanel* timeTravelPanel) {
    m_ArtifactID = std::move(artifactID);
    m_TimeTravelPanel = timeTravelPanel;
    Refresh();
}

void ArtifactItem::Refresh() {
    const ArtifactData& data = *GameData::Instance().artifacts.at(m_ArtifactID);
    const auto artifact = Save().GetArtifact(m_ArtifactID);
    // Pictures wait for their bundle; until then a covered slot shows only its outline.
    const bool isShown = artifact || AssetBundleLoader::IsCached(k_ArtifactBundle);
    deactiveObject->SetActive(!artifact);
    // An owned artifact asks for its picture even when the bundle is not cached; the cache decides
    // only for those not owned.
    artifactImage->SetSprite(isShown ? GlobalUI::Instance().GetSprite_Artifact(m_ArtifactID) : emptyArtifact);
    artifactName->SetText(isShown ? ToGameText(data.nameTextID) : std::string());
    levelObject->SetActive(artifact != nullptr);
    if (artifact) levelText->SetText(FormatWith("Lv. {0}", {artifact->level}));
    // This mark and the arrow below are optional fields, so a prefab may leave them unset.
    if (newImage) newImage->SetActive(artifact && Save().ContainsArtifactNewMark(m_ArtifactID));
    if (arrowObject) arrowObject->SetActive(artifact && ArtifactTrade::CanLevelUp(*artifact));
}

void ArtifactItem::OnClick() {
    if (Save().ContainsArtifact(m_ArtifactID)) {
        // The callback holds its own copy of the panel reference and tests it when it runs, so it
        // reads no field of this item.
        const Ref<TimeTravelPanel> panel = m_TimeTravelPanel;
        HQPopupManager::Instance().OpenArtifactDetailPopup(m_ArtifactID, {this, [panel] {
                                                                              if (panel) panel->Refresh();
                                                                          }});
    } else if (AssetBundleLoader::IsCached(k_ArtifactBundle)) {
        // With the artifact not owned and its bundle not cached, a tap does nothing.
        HQPopupManager::Instance().OpenArtifactDetailPreviewPopup(m_ArtifactID);
    }
}
