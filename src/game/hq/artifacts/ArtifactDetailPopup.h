#pragma once

#include <memory>
#include <string>

#include "game/hq/artifacts/ArtifactDetailPreviewPopup.h"

class Image;
class Text;

/// An owned artifact: its effects now and at the next level, its level-up for time shards, and its destruction for
/// premium currency, which pays shards back. Parameter: the artifact.
class ArtifactDetailPopup : public ArtifactDetailPreviewPopup {
public:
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
    const std::string& artifactID() const { return m_ArtifactID; }

    COMPONENT(ArtifactDetailPopup, ArtifactDetailPreviewPopup,
              FIELDS(destroyRewardText, destroyButton, destroyCostText, nextEffectObject, nextUniqueEffectObject,
                     nextEffectText, nextUniqueEffectText, nextUniqueEffectImage, levelUpButton, levelUpCostText,
                     maxLevelDescriptionText),
              ACTIONS(OnLevelUpButtonClick, OnDestroyButtonClick))

protected:
    void OnCreated() override;

private:
    void Destroy();

    std::string m_ArtifactID;
    std::shared_ptr<ArtifactSave> m_Save;
};
