#include "tools/playtest/bot/Prompts.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/city/screens/InfoPopup.h"
#include "game/tutorial/Dialogue.h"
#include "game/tutorial/TutorialIndicatorGroup.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Objects.h"

namespace {

/// In the order of preference. Where "okButton" plays an ad, the popup also has a way to decline.
/// A card pack is burst, then its cards are turned one by one until its cross shows.
constexpr std::string_view k_Answers[] = {
    "buildButton",  "button",   "spinButton", "stampOkButton", "rewardOkButton", "stampRewardOkButton",
    "cancelButton", "noButton", "okButton",   "Pack",          "backButton"};

bool Answer(Finger& finger, const SceneObject& popup) {
    const std::vector<Ref<Button>> buttons = popup.GetAllInChildren<Button>();
    for (const std::string_view answer : k_Answers) {
        for (const Ref<Button>& button : buttons) {
            if (button->Object().Name() == answer && finger.TryTap(&button->Object())) return true;
        }
    }
    return false;
}

}  // namespace

bool Prompts::LeaveTitle(Finger& finger) {
    return finger.TryTap(World::FindObject("StartButton").Get());
}

bool Prompts::ReadDialogue(Finger& finger) {
    if (!DialogueManager::hasInstance()) return false;
    const DialogueManager& boxes = DialogueManager::Instance();
    return finger.TryTap(&boxes.bigLeft->button->Object()) || finger.TryTap(&boxes.bigRight->button->Object());
}

std::optional<Vec2> Prompts::PointedSpot() {
    const auto buttonGuide = World::Find<TutorialIndicatorGroup>();
    // A popup may point with a pointer of its own while no button is guided.
    Ref<SceneObject> pointer = buttonGuide ? buttonGuide->indicator : Ref<SceneObject>();
    if (!pointer) pointer = World::FindObject("GuidePointer");
    return pointer ? std::optional(Objects::ScreenCenter(*pointer)) : std::nullopt;
}

bool Prompts::FollowPopupPointer(Finger& finger) {
    for (const Ref<BasePopup>& popup : World::FindAll<BasePopup>()) {
        const Ref<SceneObject> pointer = popup->Object().FindDescendant("GuidePointer");
        if (pointer && pointer->IsActiveInHierarchy()) {
            finger.Tap(Objects::ScreenCenter(*pointer));
            return true;
        }
    }
    return false;
}

bool Prompts::FollowPointer(Finger& finger) {
    const std::optional<Vec2> spot = PointedSpot();
    if (spot) finger.Tap(*spot);
    return spot.has_value();
}

bool Prompts::AnswerPopup(Finger& finger) {
    return std::ranges::any_of(World::FindAll<BasePopup>(), [&](const Ref<BasePopup>& popup) {
        return !popup->Get<InfoPopup>() && Answer(finger, popup->Object());
    });
}
