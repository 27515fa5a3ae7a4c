#pragma once

#include "game/ui/BasePopup.h"

class Image;
class Text;
class Widget;

/// The result of a draw, a level-up or a destruction: the artifact, and unless it has gone, its level and effects.
/// Parameter: the artifact.
class GainArtifactPopup : public BasePopup {
public:
    Ref<Image> artifactImage;
    Ref<Text> nameText;
    Ref<Text> levelUpText;
    Ref<Text> teamEffectDescriptionText;
    Ref<Widget> teamLayoutGroup;
    Ref<Text> uniqueEffectDescriptionText;
    Ref<Image> uniqueEffectImage;
    Ref<Widget> layoutGroup;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(GainArtifactPopup, BasePopup,
              FIELDS(artifactImage, nameText, levelUpText, teamEffectDescriptionText, teamLayoutGroup,
                     uniqueEffectDescriptionText, uniqueEffectImage, layoutGroup))
};
