#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ArtifactSave;

/// The draw, the level-up and the destruction of artifacts. Each works its price out again and tests the wallet and
/// the artifact when it runs, so that a confirm which arrives twice, or after the wallet has changed, neither charges
/// nor changes anything. Each saves what it changed.
namespace ArtifactTrade {

/// The artifact drawn, or nothing when none is left to draw or the shards fall short. During a lesson the Tokyo badge
/// comes first, unless it is owned.
std::string Draw(bool isTutorial);

bool CanLevelUp(const ArtifactSave& artifact);
/// Whether it rose a level.
bool LevelUp(std::string_view artifactID);

bool CanDestroy(const ArtifactSave& artifact);
/// The time shards paid back, or nothing when it was not destroyed.
std::optional<int64_t> Destroy(std::string_view artifactID);

}  // namespace ArtifactTrade
