#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class DungeonHeroSelectPopup;
class Image;

/// A hero in a dungeon's list: owned ones can be chosen, the others stand greyed.
class DungeonHeroItem : public Component {
public:
    Ref<Image> heroImage;
    Ref<SceneObject> deactiveObject, selectedObject;

    void Init(std::string heroID, DungeonHeroSelectPopup& popup);
    void Refresh(const std::string& selectedHeroID);
    void OnClick();
    const std::string& heroID() const { return m_HeroID; }

    COMPONENT(DungeonHeroItem, Component, FIELDS(heroImage, deactiveObject, selectedObject), ACTIONS(OnClick),
              NEEDS(Button))

private:
    std::string m_HeroID;
    DungeonHeroSelectPopup* m_DungeonHeroSelectPopup = nullptr;
};
