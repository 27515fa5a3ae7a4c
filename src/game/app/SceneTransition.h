#pragma once

#include "game/ui/widgets/AnimationEventCallback.h"

class Animator;

/// The curtain between scenes. Its animator covers on "Idle", uncovers on "Active", and ends both with "OnCallback".
class SceneTransition : public AnimationEventCallback {
public:
    enum class TransitionState { Start, Finish };

    void StartTransition(Callback callback);
    void FinishTransition(Callback callback);
    void OnCallback() override;

    COMPONENT(SceneTransition, AnimationEventCallback)

protected:
    void OnCreated() override;

private:
    void Play(TransitionState state, std::string_view trigger, Callback callback);

    Ref<Animator> m_Animator;
    TransitionState m_TransitionState = TransitionState::Start;
};
