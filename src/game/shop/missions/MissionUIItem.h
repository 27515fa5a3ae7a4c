#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class SpriteDictionary;
class Text;
struct MissionSave;

/// One mission's progress on the battle screen.
class MissionUIItem : public Component {
public:
    Ref<Text> progressText;
    Ref<Image> iconImage;
    /// Filled as far as the mission has come.
    Ref<Image> progressImage;
    Ref<SceneObject> newImage;
    Ref<SpriteDictionary> icons;

    /// The item shows only while its mission is being played.
    void Init(std::shared_ptr<MissionSave> mission);
    void UpdateUI();

    COMPONENT(MissionUIItem, Component, FIELDS(progressText, iconImage, progressImage, newImage, icons))

protected:
    void OnCreated() override;

private:
    std::shared_ptr<MissionSave> m_Mission;
};
