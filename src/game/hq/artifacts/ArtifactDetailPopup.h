#pragma once

#include <memory>
#include <string>

#include "game/ui/BasePopup.h"

class Image;
class Text;
struct ArtifactSave;

/// An owned artifact: its effects now and at the next level, its level-up for time shards, and its destruction for
/// premium currency, which pays shards back. Parameter: the artifact.
class ArtifactDetailPopup : public BasePopup {
public:
    Ref<Image> artifactImage;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> currentEffectText;
    Ref<Text> currentUniqueEffectText;
    Ref<Image> currentUniqueEffectImage;
    Ref<Text> destroyRewardText;
    Ref<Button> destroyButton;
    Ref<Text> destroyCostText;
    Ref<SceneObject> nextEffectObject;
    Ref<SceneObject> nextUniqueEffectObject;
    Ref<Text> nextEffectText;
    Ref<Text> nextUniqueEffectText;
    Ref<Image> nextUniqueEffectImage;
    Ref<Button> levelUpButton;
    Ref<Text> levelUpCostText;
    Ref<SceneObject> maxLevelDescriptionText;

    void Init(const PopupInfo& popupInfo) override;
    void Refresh();
    void OnLevelUpButtonClick();
    void OnDestroyButtonClick();

    COMPONENT(ArtifactDetailPopup, BasePopup,
              FIELDS(artifactImage, nameText, levelText, currentEffectText, currentUniqueEffectText,
                     currentUniqueEffectImage, destroyRewardText, destroyButton, destroyCostText, nextEffectObject,
                     nextUniqueEffectObject, nextEffectText, nextUniqueEffectText, nextUniqueEffectImage, levelUpButton,
                     levelUpCostText, maxLevelDescriptionText),
              ACTIONS(OnLevelUpButtonClick, OnDestroyButtonClick))

protected:
    void OnCreated() override;

private:
    void Destroy();

    std::string m_ArtifactID;
    std::shared_ptr<ArtifactSave> m_Save;
};
