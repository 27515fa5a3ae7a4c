#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;

/// The countdown over a burning building. Holding it makes it run faster, and only an end that is reached while it is
/// held puts the fire out. It raises one of its two events, once.
class FireEvent : public Component {
public:
    Ref<Text> msgText;
    Ref<Image> progressImage;
    Ref<Animator> animator;
    float maxTime = 5;
    float pressSpeedUpRate = 2;
    Event<> onMax;
    Event<> onCancel;

    void OnPointerDown();
    void OnPointerUp();
    void Cancel();
    void AnimEvent_Destroy() { Object().Destroy(); }

    COMPONENT(FireEvent, Component, FIELDS(msgText, progressImage, animator, maxTime, pressSpeedUpRate),
              ACTIONS(OnPointerDown, OnPointerUp, AnimEvent_Destroy))

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void OnMax();
    void OnChangeDefeat(bool value);

    float m_CurrentValue = 0;
    bool m_Pressed = false;
    bool m_Ended = false;
};
