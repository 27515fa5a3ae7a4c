#pragma once

#include <string>

#include "game/ui/BasePopup.h"

class Animator;
class Image;
class Text;

/// A hero just gained or raised a level: its portrait, its figure, and what it now does.
class GainHeroPopup : public BasePopup {
public:
    Ref<Image> heroImage;
    Ref<Text> nameText;
    Ref<Text> levelUpText;
    Ref<Text> effectsDescriptionText;
    /// Where the hero's figure stands.
    Ref<SceneObject> heroObject;
    float heroAniScale = 0.8f;

    /// Parameter 0 is the hero.
    void Init(const PopupInfo& popupInfo) override;
    /// Lets the figure show off its attack.
    void HeroAttack();
    void OnDeactive() override;

    COMPONENT(GainHeroPopup, BasePopup, FIELDS(nameText, levelUpText, effectsDescriptionText, heroAniScale),
              OPTIONAL(heroImage, heroObject), ACTIONS(HeroAttack))

private:
    Routine LoadHero(std::string heroID);
    void UnloadHero();

    std::string m_HeroID;
    Ref<Animator> m_HeroAnimator;
};
