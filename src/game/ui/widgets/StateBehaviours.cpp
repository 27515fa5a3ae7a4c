// What the states of an animation can do with `with="..."`.
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "game/audio/CommonSoundManager.h"
#include "game/core/MetaData.h"

namespace {
/// Hides the animator's object when it leaves the state.
class HideOnStateExit : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override { animator.SetActive(false); }
};

/// Clicks when a button that is animated by hand enters its pressed state.
class ButtonPressedStateMachineBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& /*animator*/) override {
        if (CommonSoundManager::hasInstance()) CommonSoundManager::PlaySound(MetaData::k_ConfigSound_UI_Button);
    }
};
}  // namespace

STATE_BEHAVIOUR(HideOnStateExit)
STATE_BEHAVIOUR(ButtonPressedStateMachineBehaviour)
