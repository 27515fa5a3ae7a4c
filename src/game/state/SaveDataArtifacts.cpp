/*
 * Keeps the owned artifacts, one record per ID, together with the marks for newly gained ones.
 * Adding an artifact applies its effect and removing it takes the effect off, so the two have to
 * stay paired. The price of the next draw follows from how many artifacts are held.
 */
#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

bool SaveData::ContainsArtifact(std::string_view artifactID) const {
    return m_Artifacts.contains(artifactID);
}

std::shared_ptr<ArtifactSave> SaveData::GetArtifact(std::string_view artifactID) const {
    return m_Artifacts.GetOrDefault(artifactID);
}

void SaveData::AddArtifact(std::string_view artifactID) {
    // A duplicate or an ID without a table row stops here, before any effect, mark or log entry.
    if (ContainsArtifact(artifactID) || !GameData::Instance().artifacts.contains(artifactID)) return;
    const auto artifact = std::make_shared<ArtifactSave>(artifactID);
    m_Artifacts.Add(artifactID, artifact);
    artifact->AddEffect();
    AddArtifactNewMark(artifactID);
    RulesHost::Instance().LogItemGet({.type = "artifact", .id = artifactID, .reason = "artifact_lots"});
}

void SaveData::IncreaseArtifact(std::string_view artifactID) {
    if (const auto artifact = GetArtifact(artifactID)) artifact->IncreaseLevel(artifact->levelUpCost(), false);
}

// Returns the refund to the caller, or 0 when the artifact is not owned.
int64_t SaveData::RemoveArtifact(std::string_view artifactID) {
    const auto artifact = GetArtifact(artifactID);
    if (!artifact) return 0;
    artifact->RemoveEffect();
    const int64_t refund = artifact->destroyReward();
    m_Artifacts.erase(artifactID);
    return refund;
}

int64_t SaveData::GetArtifactLotsCost() const {
    // The count is read at call time, so removing an artifact also moves the price back a step.
    return CalculateArtifactLotsCost(static_cast<int>(m_Artifacts.size()));
}

int64_t SaveData::CalculateArtifactLotsCost(int ownArtifacts) {
    return GrowingPrice(MetaData::k_ConstantID_ArtifactLotsCostBase, MetaData::k_ConstantID_ArtifactLotsCostFactor,
                        ownArtifacts);
}

bool SaveData::ContainsArtifactNewMark(std::string_view artifactID) const {
    return m_ArtifactNewMarks.contains(artifactID);
}

void SaveData::AddArtifactNewMark(std::string_view artifactID) {
    m_ArtifactNewMarks.Add(artifactID, DateTime::Now());
}

void SaveData::RemoveArtifactNewMarks() {
    m_ArtifactNewMarks.clear();
}
