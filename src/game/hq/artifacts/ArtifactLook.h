#pragma once

#include <string_view>

class Image;
class Text;

/// What the artifact popups show alike.
namespace ArtifactLook {

/// The artifact's picture, at its own size, and its name.
void ShowPictureAndName(std::string_view artifactID, Image& picture, Text& name);

/// The icon of the effect's target, for the effects that hit one kind of unit only; hidden for the others, and while
/// the icon is missing. Says whether it shows.
bool ShowTargetIcon(Image& icon, std::string_view artifactID);

}  // namespace ArtifactLook
