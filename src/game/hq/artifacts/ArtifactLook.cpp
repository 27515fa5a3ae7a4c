#include "game/hq/artifacts/ArtifactLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"
#include "game/state/records/ArtifactSave.h"
#include "game/tables/GameData.h"
#include "game/tables/records/ArtifactData.h"
#include "game/ui/GlobalUI.h"

namespace ArtifactLook {

void ShowPictureAndName(std::string_view artifactID, Image& picture, Text& name) {
    const ArtifactData& data = *GameData::Instance().artifacts.at(artifactID);
    picture.SetSprite(GlobalUI::Instance().GetSprite_Artifact(artifactID));
    picture.SetNativeSize();
    name.SetText(ToGameText(data.nameTextID));
}

bool ShowTargetIcon(Image& icon, std::string_view artifactID) {
    // The rule reads only the table's row, so an artifact that is not owned asks a record made for the purpose.
    const ArtifactSave artifact(artifactID);
    const SpritePtr sprite = artifact.needTargetImage()
                                 ? GlobalUI::Instance().GetSprite("BuffTarget_" + artifact.data().applyTarget)
                                 : SpritePtr();
    icon.SetSprite(sprite);
    icon.SetActive(sprite != nullptr);
    return sprite != nullptr;
}

}  // namespace ArtifactLook
