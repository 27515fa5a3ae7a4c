#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"

class Image;
class OperatorFigure;
class Text;

/// The clear screen's panel for a costume just won: the operator appears in it, with its name, stars and effect. The
/// panel's own animation wakes her and, at its end, hands the screen back.
class CostumeRewardUI : public Component {
public:
    Ref<OperatorFigure> skeleton;
    Ref<Text> levelBonusText;
    std::vector<Ref<Image>> stars;
    SpritePtr starOnSprite, starOffSprite;
    Ref<Text> nameText;
    Ref<Text> effectText;

    /// Runs `callback` at once when the dungeon's level grants no costume.
    void Init(int dungeonLevel, Callback callback);
    void AnimEvent_PlayAnimation();
    void AnimEvent_Callback();
    void Deactivate() { SetActive(false); }

    COMPONENT(CostumeRewardUI, Component,
              FIELDS(skeleton, levelBonusText, stars, starOnSprite, starOffSprite, nameText, effectText),
              ACTIONS(AnimEvent_PlayAnimation, AnimEvent_Callback, Deactivate), NEEDS(Animator))

private:
    Callback m_Callback;
};
