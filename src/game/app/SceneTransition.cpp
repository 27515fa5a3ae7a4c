/*
 * Plays the cover and uncover animations on one object and reports the end of each. Play records
 * the callback and the direction, and OnCallback uses the direction to decide whether the object
 * stays.
 */
#include "game/app/SceneTransition.h"

#include "engine/animation/Animator.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(SceneTransition)

void SceneTransition::OnCreated() {
    m_Animator = Get<Animator>();
}

void SceneTransition::StartTransition(Callback callback) {
    Play(TransitionState::Start, MetaData::k_Hash_Idle, std::move(callback));
}

void SceneTransition::FinishTransition(Callback callback) {
    Play(TransitionState::Finish, MetaData::k_Hash_Active, std::move(callback));
}

void SceneTransition::Play(TransitionState state, std::string_view trigger, Callback callback) {
    // A finished uncover leaves the object inactive, so each play has to activate it again.
    SetActive(true);
    m_Animator->SetTrigger(trigger);
    SetCallback(std::move(callback));
    m_TransitionState = state;
}

void SceneTransition::OnCallback() {
    AnimationEventCallback::OnCallback();
    // After a cover the object stays active and keeps the screen hidden while scenes load.
    if (m_TransitionState == TransitionState::Finish) SetActive(false);
}
