#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Group;
class Image;
class Text;
class TimeTravelPanel;

/// One artifact in the time machine's grid: owned, with its picture, name, new mark and a hint when a level is
/// affordable; or covered. A tap opens its detail, or its preview while it is not owned.
class ArtifactItem : public Component {
public:
    Ref<Image> artifactImage;
    SpritePtr emptyArtifact;
    Ref<Text> artifactName;
    Ref<Text> levelText;
    Ref<SceneObject> levelObject;
    Ref<SceneObject> newImage;
    Ref<SceneObject> deactiveObject;
    Ref<SceneObject> arrowObject;

    void Init(std::string artifactID, TimeTravelPanel* timeTravelPanel);
    void Refresh();
    void OnClick();
    const std::string& artifactID() const { return m_ArtifactID; }

    COMPONENT(ArtifactItem, Component,
              FIELDS(artifactImage, emptyArtifact, artifactName, levelText, levelObject, deactiveObject),
              OPTIONAL(newImage, arrowObject), ACTIONS(OnClick), NEEDS(Button))

protected:
    void OnCreated() override;

private:
    Ref<Button> m_Button;
    std::string m_ArtifactID;
    Ref<TimeTravelPanel> m_TimeTravelPanel;
};
