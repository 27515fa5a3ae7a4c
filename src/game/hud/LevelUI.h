#pragma once

#include "engine/scene/Component.h"

class Slider;
class Text;

/// A level bar that counts experience up point by point. It only shows: the save is the caller's to change.
class LevelUI : public Component {
public:
    Ref<Text> levelText;
    Ref<Text> expText;
    Ref<Slider> expSlider;
    Ref<SceneObject> maxObject;
    float increasePeriod = 0.05f;

    /// How much of `level` the lifetime total `exp` has earned, from 0 to 1.
    static float Progress(int64_t level, int64_t exp);

    void Init(int64_t amount, int64_t level, int64_t exp, Callback levelUpCallback = {});
    /// At the highest level there is nothing to count, and the callback is not called.
    void StartIncreaseExpAni(Callback endCallback = {});
    void IncreaseExpStep();
    void IncreaseLevel();
    void TestIncreaseExp();

    COMPONENT(LevelUI, Component, FIELDS(levelText, expText, expSlider, maxObject, increasePeriod),
              ACTIONS(IncreaseLevel, TestIncreaseExp))

private:
    bool IsAtMaxLevel() const;
    Routine IncreaseExpCoro(Callback endCallback);

    int64_t m_Amount = 0;
    int64_t m_Level = 1;
    int64_t m_Exp = 0;
    Callback m_LevelUpCallback;
};
