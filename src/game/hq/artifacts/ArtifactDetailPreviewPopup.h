#pragma once

#include "game/ui/BasePopup.h"

class Image;
class Text;
struct ArtifactSave;

/// An artifact that is not owned yet, as it would be at its first level. Parameter: the artifact.
class ArtifactDetailPreviewPopup : public BasePopup {
public:
    Ref<Image> artifactImage;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> currentEffectText;
    Ref<Text> currentUniqueEffectText;
    Ref<Image> currentUniqueEffectImage;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(ArtifactDetailPreviewPopup, BasePopup,
              FIELDS(artifactImage, nameText, levelText, currentEffectText, currentUniqueEffectText,
                     currentUniqueEffectImage))

protected:
    /// The picture, the name, the level and both effects at that level.
    void ShowArtifact(const ArtifactSave& artifact);
};
