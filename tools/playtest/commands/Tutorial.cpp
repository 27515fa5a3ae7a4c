// Follows the tutorial as a newcomer would, and looks at its state.

#include "engine/input/Input.h"
#include "engine/os/Random.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/city/hq/HQManager.h"
#include "game/collections/packs/GainCard.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/shop/screen/InGameShopPanel.h"
#include "game/tutorial/Dialogue.h"
#include "game/tutorial/DialogueManager.h"
#include "game/tutorial/DialogueSoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BasePopup.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/bot/Prompts.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

constexpr Vec2 k_Bay{0.5f, 0.56f};
constexpr int k_FramesPerTap = 8;
constexpr double k_PatienceSeconds = 400;

TutorialManager& Tutorial() {
    if (!TutorialManager::hasInstance()) throw Value::Unavailable("there is no battle");
    return TutorialManager::Instance();
}

/// A popup's cross, or else its first button, which is how one that has no cross is got through.
std::optional<Vec2> WayOutOfPopup() {
    for (const auto& popup : World::FindAll<BasePopup>()) {
        auto buttons = popup->Object().GetAllInChildren<Button>();
        // A pack lets go only once its cards are turned: until then it is burst, and its cards turned one by one.
        if (popup->Get<GainCardPackPopup>() && !popup->cancelButton->IsActiveInHierarchy()) {
            std::erase_if(buttons, [](const Ref<Button>& button) {
                const Ref<GainCard> card = button->Object().GetInParents<GainCard>();
                if (card) return card->isOpened || button->Object().Name() != "backButton";
                return button->Object().Name() != "Pack";
            });
        } else if (popup->cancelButton) {
            buttons = {popup->cancelButton};
        }
        for (const auto& button : buttons) {
            if (const auto point = Objects::ReachOf(button->Object()).point) return point;
        }
    }
    return std::nullopt;
}

/// Knows nothing of the chains: it sees only what is on the screen.
Vec2 ObviousSpot() {
    if (const auto point = Prompts::PointedSpot()) return *point;
    return WayOutOfPopup().value_or(View::rect().Size() * k_Bay);
}

/// Whether the newcomer has something to do: a pointer to follow, a box to tap on, or no chain holding the game.
bool NewcomerIsAsked() {
    if (!TutorialManager::hasInstance() || !Tutorial().isRunning() || Prompts::PointedSpot()) return true;
    if (!DialogueManager::hasInstance()) return false;
    const DialogueManager& boxes = DialogueManager::Instance();
    return Objects::ReachOf(boxes.bigLeft->button->Object()).point ||
           Objects::ReachOf(boxes.bigRight->button->Object()).point;
}

/// The longest that a chain has kept the newcomer waiting with nothing to do, as far as `follow` has seen.
struct Waiting {
    double since = 0;
    double longest = 0;

    void Look() {
        const double now = Time::RealNow();
        // A new process starts its clock again.
        if (now < since || NewcomerIsAsked()) since = now;
        longest = std::max(longest, now - since);
    }
};
Waiting s_Waiting;

void Follow(Playthrough& play, Arguments& arguments) {
    s_Waiting.Look();
    if (!arguments.Accept("to")) {
        // A newcomer who strayed into the headquarters or the quick shop between lessons leaves them as anyone would.
        const bool inLesson = TutorialManager::hasInstance() && Tutorial().isRunning();
        const bool isAway =
            (HQManager::hasInstance() && HQManager::Instance().isShown()) || !World::FindAll<InGameShopPanel>().empty();
        // A pack that a lesson opened stays for the newcomer to open; the back key does not put it away.
        const std::optional<Vec2> popupExit = WayOutOfPopup();
        if (!inLesson && !Prompts::PointedSpot() && isAway && !popupExit) {
            Input::Back();
            play.RunFrames();
        } else {
            Finger(play).Tap(ObviousSpot());
        }
        return s_Waiting.Look();
    }

    // Many steps last a single frame, so this looks after every one.
    const std::string step = arguments.TakeText("a tutorial step");
    for (int frame = 0; !TutorialManager::hasInstance() || Tutorial().runningTutorialID() != step; ++frame) {
        if (frame * Playthrough::k_FrameSeconds > k_PatienceSeconds) Fail("the step {} never came", step);
        if (frame % k_FramesPerTap == 0) {
            const Vec2 finger = ObviousSpot();
            Input::Press(0, finger);
            Input::Release(0, finger);
        }
        play.RunFrames();
        s_Waiting.Look();
    }
}

void Fumble(Playthrough& play, Arguments& arguments) {
    for (int left = arguments.TakeCount("a number of taps"); left > 0; --left) {
        Random& random = Random::Decoration();
        Finger(play).Tap(View::rect().Size() * Vec2(random.Value(), random.Value()));
    }
}

const Command k_Follow("follow", "[to STEP]",
                       "Taps what the tutorial points at, else closes a popup or the headquarters, else taps the bay; "
                       "once, or until that step runs.",
                       &Follow);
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
const Value k_Waited("tutorial.longestWait", [] { return s_Waiting.longest; });
const Value k_Speaking("voice.speaking", [] { return DialogueSoundManager::Instance().isSpeaking(); });

}  // namespace
