#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "game/collections/packs/RewardInfo.h"

class Button;
class CardUI;
class Group;
class Image;
class Text;
class Widget;
struct KaijuCardSave;

/// A card won from a pack: face down until tapped, then what the copy did to the card, its bar filling by one copy.
class GainCard : public Component {
public:
    Ref<CardUI> cardUI;
    /// Both report a tap on the card.
    Ref<Button> backButton, frontButton;
    Ref<Text> nameText;
    Ref<SceneObject> newMarkObject, newCodexObject;
    Ref<Text> skillText, nextSkillText;
    /// Seconds for each step of the bar.
    float increasePeriod = 0.025f;
    Ref<SceneObject> levelUpObject, levelUpInfoObject;
    /// Fades the card's information as it leaves the centre.
    Ref<Group> infoGroup;
    Ref<Text> maxLevelPowderText;
    Ref<SceneObject> maxLevelPowderObject;
    Ref<Image> buffTargetImage1, buffTargetImage2, nextSkillBuffTargetImage1, nextSkillBffTargetImage2;
    Ref<Widget> skillLayoutGroup, nextSkillLayoutGroup;
    Ref<SceneObject> coinGroup;
    Ref<Text> coinText;

    bool isOpened = false;
    std::string cardID;

    void Init(const RewardInfo& reward, Handler<GainCard*> onClick);
    void AppearCard();
    void FlipCard();
    void FlipCardSpecial();
    void AnimEvent_StartUpdateExp();
    void SetAlpha(float alpha);
    void OnClick() { m_OnClick(this); }
    bool isRare() const;

    COMPONENT(GainCard, Component, NEEDS(Animator),
              FIELDS(cardUI, backButton, frontButton, nameText, newMarkObject, newCodexObject, skillText, nextSkillText,
                     increasePeriod, levelUpObject, levelUpInfoObject, infoGroup, maxLevelPowderText,
                     maxLevelPowderObject, buffTargetImage1, buffTargetImage2, nextSkillBuffTargetImage1,
                     nextSkillBffTargetImage2, skillLayoutGroup, nextSkillLayoutGroup, coinGroup, coinText),
              FIELDS(isOpened), ACTIONS(AnimEvent_StartUpdateExp, OnClick))

protected:
    void OnCreated() override;

private:
    Routine UpdateExpCoro();
    void ShowLevelUp();
    void SetTakesTaps(bool takesTaps);

    Ref<Animator> m_Animator;
    Handler<GainCard*> m_OnClick;
    std::shared_ptr<KaijuCardSave> m_Card;
    bool m_IsCoin = false;
    int m_StartExp = 0, m_CurrentLevel = 1, m_MaxLevel = 1;
    bool m_IsAlreadyMax = false;
};
