#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Animator;
class Button;
class Slider;
class Text;
struct AreaData;
struct AreaSave;

/// A mining area's card on the Moon: closed below its level, else idle with its start button, at work with its
/// progress and boost button, or done with its collect button. Start and collect ask the network for the time first.
class AreaButton : public Component {
public:
    enum class Phase { Closed = 0, Idle = 1, Open = 2 };

    Ref<Animator> iconAnimator;
    Ref<Text> workingCountText;
    Ref<SceneObject> infoPanelObject;
    Ref<Text> nameText;
    Ref<Text> rewardText;
    Ref<Text> requiredPeopleCountText;
    Ref<Button> startButton;
    Ref<Button> boostButton;
    Ref<Slider> progressSlider;
    Ref<Text> timeText;
    Ref<SceneObject> closedInfoPanelObject;
    Ref<Text> name2Text;
    Ref<Text> lockedLevelText;
    Ref<Button> receiveButton;

    const std::string& areaID() const { return m_AreaID; }
    Phase phase() const { return m_Phase; }

    void Init(std::string areaID);
    void UpdateUI();
    void ChangeIconAnimation();
    void SetIconAnimation();
    void OnStartClick();
    void OnReceiveClick();
    void OnBoostClick();

    COMPONENT(AreaButton, Component,
              FIELDS(iconAnimator, workingCountText, infoPanelObject, nameText, rewardText, requiredPeopleCountText,
                     startButton, boostButton, progressSlider, timeText, closedInfoPanelObject, name2Text,
                     lockedLevelText, receiveButton),
              ACTIONS(UpdateUI, OnStartClick, OnReceiveClick, OnBoostClick))

protected:
    void OnEnabled() override;

private:
    void ShowIdle(bool isRewardReceived);
    void ShowRunning(double remaining);

    std::string m_AreaID;
    const AreaData* m_Data = nullptr;
    std::shared_ptr<AreaSave> m_Save;
    Phase m_Phase = Phase::Closed;
    Phase m_PrevPhase = Phase::Closed;
};
