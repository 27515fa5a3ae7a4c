/*
 * Trades wallet currency for artifacts and back: `Draw` and `LevelUp` spend time shards, while
 * `Destroy` spends rodad and pays time shards out. The tests come before the first change, because
 * the wallet's own spending operations do not check the balance.
 */
#include "game/state/ArtifactTrade.h"

#include <vector>

#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

// Every trade touches both sections; saving just one could store a payment without its artifact,
// or the reverse.
void SaveWalletAndArtifacts() {
    Save().SaveCore();
    Save().SaveArtifacts();
}

std::optional<std::string> PickArtifact(bool isTutorial) {
    // The badge must also be in the tables; otherwise the lesson gets a random draw like any
    // other.
    if (isTutorial && !Save().ContainsArtifact(MetaData::k_ArtifactID_Tokyobadge) &&
        GameData::Instance().artifacts.contains(MetaData::k_ArtifactID_Tokyobadge)) {
        return MetaData::k_ArtifactID_Tokyobadge;
    }
    std::vector<std::string> missing;
    for (const auto& [artifactID, data] : GameData::Instance().artifacts) {
        if (!Save().ContainsArtifact(artifactID)) missing.push_back(artifactID);
    }
    return RandomChoice(missing);
}

}  // namespace

namespace ArtifactTrade {

std::string Draw(bool isTutorial) {
    const int64_t cost = Save().GetArtifactLotsCost();
    if (Save().timeShard() < cost) return {};
    const std::optional<std::string> artifactID = PickArtifact(isTutorial);
    // Leaves before the payment, so a draw with nothing left to win costs nothing.
    if (!artifactID) return {};
    Save().DecreaseTimeShard(cost);
    Save().SetLastArtifactCost(cost);
    Save().AddArtifact(*artifactID);
    SaveWalletAndArtifacts();
    return *artifactID;
}

bool CanLevelUp(const ArtifactSave& artifact) {
    return !artifact.isMaxLevel() && Save().timeShard() >= artifact.levelUpCost();
}

bool LevelUp(std::string_view artifactID) {
    const auto artifact = Save().GetArtifact(artifactID);
    if (!artifact || !CanLevelUp(*artifact)) return false;
    // Read before the level rises, so that the sum paid and the cost handed to `IncreaseLevel` are
    // the same.
    const int64_t cost = artifact->levelUpCost();
    Save().DecreaseTimeShard(cost);
    artifact->IncreaseLevel(cost, true);
    SaveWalletAndArtifacts();
    return true;
}

bool CanDestroy(const ArtifactSave& artifact) {
    return Save().rodad() >= artifact.destroyCost();
}

std::optional<int64_t> Destroy(std::string_view artifactID) {
    const auto artifact = Save().GetArtifact(artifactID);
    if (!artifact || !CanDestroy(*artifact)) return std::nullopt;
    Save().DecreaseRodad(artifact->destroyCost(), false, "destroy_artifact");
    const int64_t reward = Save().RemoveArtifact(artifactID);
    Save().IncreaseTimeShard(reward);
    SaveWalletAndArtifacts();
    return reward;
}

}  // namespace ArtifactTrade
