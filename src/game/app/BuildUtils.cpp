/*
 * Reads the build's version from a bundled text resource, and keeps the last recorded build number
 * in a file to compare against it.
 */
#include "game/app/BuildUtils.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Parse.h"
#include "game/app/FileIO.h"

namespace {
constexpr auto k_VersionResource = "BuildVersion-AOS";
constexpr auto k_PlayBuildNumberFile = "PlayBuildNumber";
}  // namespace

BuildVersion BuildUtils::GetBuildVersion() {
    const Asset<TextAsset> resource = Assets::Find<TextAsset>(k_VersionResource);
    if (!resource) return {};
    // For example, "1|4|2|310|date|commit" gives version 1.4.2 with build number 310. The first
    // five fields are required; the commit may be missing and is then empty.
    const auto fields = SplitWords(resource->text, "|");
    return {Parse<int>(fields.at(0)), Parse<int>(fields.at(1)),  Parse<int>(fields.at(2)),
            Parse<int>(fields.at(3)), std::string(fields.at(4)), std::string(fields.size() > 5 ? fields[5] : "")};
}

std::string BuildUtils::GetVersionInfoString() {
    const BuildVersion version = GetBuildVersion();
    return fmt::format("{}.{}.{}", version.major, version.minor, version.patch);
}

int BuildUtils::LoadPlayBuildNumber() {
    // Falling back to 0 makes any build with a positive number count as updated when nothing was
    // recorded.
    return FileIO::Load<int>(k_PlayBuildNumberFile).value_or(0);
}

void BuildUtils::SavePlayBuildNumber(int value) {
    FileIO::Save(value, k_PlayBuildNumberFile);
}
