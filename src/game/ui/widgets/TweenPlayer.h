#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// Plays the tween of its object and reports when it reaches an end.
class TweenPlayer : public Component {
public:
    bool playOnEnable = false;
    Event<> onCompletePlay, onCompletePlayBackwards;

    // A callback given here runs once, after the handlers of the event.
    void Play(Callback onComplete = {});
    void PlayBackwards(Callback onComplete = {});

    COMPONENT(TweenPlayer, Component, FIELDS(playOnEnable, onCompletePlay, onCompletePlayBackwards), NEEDS(Tween))

protected:
    void OnEnabled() override;

private:
    Tween& ListenedTween();
    void OnStepComplete();

    Ref<Tween> m_Tween;
    Event<> m_AfterPlay, m_AfterPlayBackwards;
};
