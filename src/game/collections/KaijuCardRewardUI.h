#pragma once

#include <memory>

#include "engine/animation/Animator.h"

class CardUI;
class Image;
class ImageProgressBar;
class Text;
class Widget;
struct KaijuCardSave;

/// Presents a card that was just won. The copy has been added already, so the panel rebuilds how the card stood before
/// and fills its bar from there.
class KaijuCardRewardUI : public Component {
public:
    Ref<CardUI> cardUI;
    Ref<Text> nameText;
    Ref<ImageProgressBar> gradeStars;
    Ref<Text> skillText;
    Ref<Image> buffTargetImage1, buffTargetImage2;
    Ref<Widget> skillLayoutGroup;

    // Shown when the copy completes a level.
    Ref<SceneObject> levelUpObject, levelUpInfoObject;
    Ref<Text> nextSkillText;
    Ref<Image> nextSkillBuffTargetImage1, nextSkillBffTargetImage2;
    Ref<Widget> nextSkillLayoutGroup;

    // Shown when the copy turned into powder.
    Ref<SceneObject> maxLevelPowderObject;
    Ref<Text> maxLevelPowderText;

    /// Seconds for each step of the bar.
    float increasePeriod = 0.025f;

    /// Show the panel first. The level of a card that had no record counts as 1.
    void Init(const std::string& cardID, int beforeCardLevel, Callback callback);
    void AnimEvent_StartUpdateExp();
    void AnimEvent_Callback() { m_Callback(); }
    void Deactivate() { SetActive(false); }

    COMPONENT(KaijuCardRewardUI, Component, NEEDS(Animator),
              FIELDS(cardUI, nameText, gradeStars, skillText, buffTargetImage1, buffTargetImage2, skillLayoutGroup,
                     levelUpObject, levelUpInfoObject, nextSkillText, nextSkillBuffTargetImage1,
                     nextSkillBffTargetImage2, nextSkillLayoutGroup, maxLevelPowderObject, maxLevelPowderText,
                     increasePeriod),
              ACTIONS(AnimEvent_StartUpdateExp, AnimEvent_Callback, Deactivate))

private:
    static constexpr std::string_view k_Hash_KaijuCardReward = "KaijuCardReward";

    void ShowCardAsBefore();
    Routine UpdateExpCoro();
    void ShowLevelUp();

    std::shared_ptr<KaijuCardSave> m_Card;
    int m_CurrentLevel = 1, m_MaxLevel = 1, m_StartExp = 0;
    bool m_IsAlreadyMax = false;
    Callback m_Callback;
};
