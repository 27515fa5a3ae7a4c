#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Group;
class HerosPopup;
class Image;
class Text;

/// One hero of the list: portrait, name, city and marks. A hero not owned is shown under a cover, and opens its preview
/// once the hero pictures are at hand.
class HeroItem : public Component {
public:
    Ref<Image> heroImage;
    SpritePtr emptyHero;
    Ref<Text> heroName;
    Ref<SceneObject> newImage;
    Ref<SceneObject> cityObject;
    Ref<Image> cityFlagImage;
    Ref<Text> cityName;
    Ref<SceneObject> deactiveObject;
    Ref<SceneObject> arrowObject;

    const std::string& heroID() const { return m_HeroID; }
    void Init(std::string heroID, HerosPopup& herosPopup);
    void Refresh();
    void OnClick();

    COMPONENT(HeroItem, Component,
              FIELDS(heroImage, emptyHero, heroName, newImage, cityObject, cityFlagImage, cityName, deactiveObject,
                     arrowObject),
              ACTIONS(OnClick), NEEDS(Button))

private:
    void ShowOwned();
    void ShowNotOwned();

    std::string m_HeroID;
    Ref<HerosPopup> m_HerosPopup;
    Ref<Button> m_Button;
};
