#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/scene/PrefabSingleton.h"

class Animator;
class Slider;
class Text;

/// Counts down the time limit of a boss, the title monster or a dungeon run. The clock runs only while the enemy can
/// be hit.
class BossTimer : public PrefabSingleton<BossTimer> {
public:
    Ref<Text> remainTimeTextOnBar;
    /// The two layers of the large countdown.
    Ref<Text> remainTimeText;
    Ref<Text> remainTimeText2;
    Ref<Text> remainTimeMSecText;
    Ref<Slider> remainSlider;
    Ref<SceneObject> timerObject;
    Ref<SceneObject> timeCountObject;
    Ref<SceneObject> effect;
    Ref<Animator> animator;
    Event<> onTimeOver;

    void OnMonsterSpawn();
    /// Stops the clock and notes how long the fight took.
    void Clear();
    void TimeOver();

    float remainTime() const { return m_RemainTime; }
    /// The limit until `Clear`, then the length of the fight.
    float clearTime() const { return m_ClearTime; }
    std::string remainMSecString() const;

    COMPONENT(BossTimer, Component,
              FIELDS(remainTimeTextOnBar, remainTimeText, remainTimeText2, remainTimeMSecText, remainSlider,
                     timerObject, timeCountObject, effect, animator))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static std::optional<float> LimitOfCurrentMonster();
    void ShowSeconds(int seconds);
    void ShowFraction();
    void ShowCountdown(bool shown);

    float m_RemainTime = 0;
    float m_TimeLimit = 0;
    float m_ClearTime = std::numeric_limits<float>::max();
    int m_ShownSeconds = 0;
};
