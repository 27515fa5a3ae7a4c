#include <fmt/ranges.h>

#include "game/app/bundles/AssetBundleLoader.h"
#include "tools/playtest/Value.h"

namespace {
/// The loaded bundles' names, each between blanks, so that `contains " name "` finds exactly one.
const Value k_Bundles("bundles", [] { return fmt::format(" {} ", fmt::join(AssetBundleLoader::LoadedNames(), " ")); });
}  // namespace
