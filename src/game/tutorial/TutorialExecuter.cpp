/*
 * Raises the wired event, then arranges the step's completion: `TIME` waits for `delay`, while the
 * other type ignores it and needs an `AnimEventOnCompleteCallback` on this object.
 */
#include "game/tutorial/TutorialExecuter.h"

#include "game/tutorial/TutorialManager.h"
#include "game/ui/widgets/AnimEventOnCompleteCallback.h"

DEFINE_COMPONENT(TutorialExecuter)

void TutorialExecuter::Execute(float delay) {
    onExecute.Raise();
    const Callback complete{&TutorialManager::Instance(), &TutorialManager::InvokeTutorialComplete};
    if (type == CompleteType::TIME) {
        CallAfter(delay, complete);
    } else {
        Get<AnimEventOnCompleteCallback>()->SetCompleteAction(complete);
    }
}
