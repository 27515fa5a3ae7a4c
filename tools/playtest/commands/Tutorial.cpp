// Follows the tutorial as a newcomer would, and looks at its state.

#include "engine/os/Random.h"
#include "engine/render/View.h"
#include "game/tutorial/Dialogue.h"
#include "game/tutorial/DialogueSoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/bot/Prompts.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

TutorialManager& Tutorial() {
    if (!TutorialManager::hasInstance()) throw Value::Unavailable("there is no battle");
    return TutorialManager::Instance();
}

/// Knows nothing of the chains: it sees only the arrow on the screen.
void Follow(Playthrough& play, Arguments&) {
    Finger finger(play);
    if (!Prompts::FollowPointer(finger)) finger.Tap(View::rect().Size() * Vec2(0.5f, 0.56f));
}

void Fumble(Playthrough& play, Arguments& arguments) {
    for (int left = arguments.TakeCount("a number of taps"); left > 0; --left) {
        Random& random = Random::Decoration();
        Finger(play).Tap(View::rect().Size() * Vec2(random.Value(), random.Value()));
    }
}

const Command k_Follow("follow", "", "Taps what the tutorial's arrow points at, or else the bay.", &Follow);
const Command k_Fumble("fumble", "COUNT", "Taps that many random spots.", &Fumble);
const Command k_Say("say", "DIALOGUE_ID", "Queues a dialogue.", [](Playthrough& play, Arguments& arguments) {
    DialogueManager::Instance().AddDialogueWithID(arguments.TakeText("a dialogue id"));
    play.RunFrames();
});
const Command k_Forget("forget", "TUTORIAL_ID", "Takes a chain off the finished list, and saves.",
                       [](Playthrough&, Arguments& arguments) {
                           const std::string id = arguments.TakeText("a tutorial id");
                           std::erase(const_cast<std::vector<std::string>&>(LoadedSave().GetTutorial()), id);
                           LoadedSave().SaveAll();
                       });

const Value k_Running("tutorial.running", [] { return Tutorial().isRunning(); });
const Value k_Step("tutorial.step", [] { return Tutorial().runningTutorialID(); });
const Value k_Finished("tutorial.finished", [] { return fmt::to_string(fmt::join(LoadedSave().GetTutorial(), " ")); });
const Value k_Blocked("save.blocked", [] { return LoadedSave().ignoreSave; });
const Value k_Speaking("voice.speaking", [] { return DialogueSoundManager::Instance().isSpeaking(); });

}  // namespace
