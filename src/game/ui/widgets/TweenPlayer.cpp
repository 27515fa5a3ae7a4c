/*
 * Plays the object's tween either way and, when a step completes, raises the event and the
 * one-time callbacks of that direction.
 */
#include "game/ui/widgets/TweenPlayer.h"

DEFINE_COMPONENT(TweenPlayer)

void TweenPlayer::OnEnabled() {
    if (playOnEnable) Play();
}

Tween& TweenPlayer::ListenedTween() {
    if (!m_Tween) {
        m_Tween = Get<Tween>();
        // Subscribed on the first lookup only, or each play would add another handler.
        m_Tween->onStepComplete.Add(this, &Self::OnStepComplete);
    }
    return *m_Tween;
}

void TweenPlayer::Play(Callback onComplete) {
    m_AfterPlay.Add(std::move(onComplete));
    ListenedTween().Restart();
}

void TweenPlayer::PlayBackwards(Callback onComplete) {
    m_AfterPlayBackwards.Add(std::move(onComplete));
    ListenedTween().PlayBackwards();
}

void TweenPlayer::OnStepComplete() {
    const bool isBackwards = m_Tween->IsBackwards();
    // Emptied before anything is raised, so a callback that plays again adds its own for the next
    // end, not this one.
    const Event<> once = std::exchange(isBackwards ? m_AfterPlayBackwards : m_AfterPlay, {});
    (isBackwards ? onCompletePlayBackwards : onCompletePlay).Raise();
    once.Raise();
}
