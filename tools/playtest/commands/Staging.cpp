/*
 * Works on scene objects directly, where a player could only tap: it runs their actions, makes
 * copies of templates and scrolls lists. Those commands share one path: find or make the object,
 * change it, then run frames so that the next line of the script meets the result. Recording is
 * the exception, as it only starts a capture and runs no frames.
 */
#include <fmt/ranges.h>

#include "engine/assets/ShippedContent.h"
#include "engine/audio/Mixer.h"
#include "engine/markup/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollView.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Objects.h"

namespace {

// Lists the names for the failure message of Call. The views borrow from the component types' own
// tables, and two components of one type list their actions twice.
std::vector<std::string_view> ActionsOf(const SceneObject& object) {
    std::vector<std::string_view> names;
    for (const auto& component : object.Components()) {
        for (const Action& action : component->Type().actions) names.push_back(action.name);
    }
    return names;
}

bool RunAction(SceneObject& object, std::string_view action, std::string_view argument) {
    // Switching on and off belongs to the object and not to a component, so it is handled first; a
    // component's action of the same name would not be reached.
    if (action == "SetActive") {
        object.SetActive(Parse<bool>(argument));
        return true;
    }
    // Stops at the first component that takes the action, so if two offer the same one, only the
    // earlier runs.
    return std::ranges::any_of(object.Components(),
                               [&](const auto& part) { return part->RunAction(action, argument); });
}

void Call(Playthrough& play, Arguments& arguments) {
    const std::string call = arguments.TakeText("Object.Action");
    // Splits at the last point, so an object's name may hold points itself: "a.b.Play" is the
    // action "Play" of "a.b".
    const size_t point = call.rfind('.');
    if (point == std::string::npos) throw Arguments::Misuse("the action is missing");
    SceneObject& object = Objects::Find({call.substr(0, point)});
    const std::string action = call.substr(point + 1);
    if (!RunAction(object, action, arguments.TakeRest())) {
        Fail("{} has no action \"{}\", only: SetActive {}", object.Path(), action, fmt::join(ActionsOf(object), " "));
    }
    play.RunFrames();
}

void Spawn(Playthrough& play, Arguments& arguments) {
    const std::string& name = arguments.TakeText("a template");
    // Test content is mounted only once a name is not found, so a script that spawns just the
    // game's own templates runs without it.
    if (!Assets::Find<Template>(name)) Assets::Mount(ShippedContent::OpenTestContent());
    const Asset<Template> prefab = Assets::Get<Template>(name);
    SceneObject* parent = arguments.Accept("under") ? &Objects::Find(arguments.TakeWord("an object")) : nullptr;
    // Made inactive, so that the position is set before the object is switched on and nothing
    // starts up in the wrong place.
    const Ref<SceneObject> object = InstantiateInactive(prefab, parent);
    // The script gives screen pixels, and the inverse of the camera's projection turns them into a
    // place in the world.
    if (arguments.Accept("at")) object->SetPosition(Camera::CurrentToScreen().Inverse().Point(arguments.TakePoint()));
    object->SetActive(true);
    play.RunFrames();
}

void Reveal(Playthrough& play, Arguments& arguments) {
    const SceneObject& object = Objects::Find(arguments.TakeWord("an object"));
    ScrollView* list = object.GetInParents<ScrollView>();
    // Both are needed: a list above the object to scroll, and a widget on it to scroll to.
    if (!list || !Widget::Of(object)) Fail("{} is not a widget in a list", object.Path());
    list->Reveal(*Widget::Of(object));
    play.RunFrames();
}

void Record(Playthrough& play, Arguments& arguments) {
    Mixer::StartCapture(play.OutputFile(arguments.TakeText("a file name"), ".wav"));
}

const Command k_Reveal("reveal", "OBJECT", "Scrolls the list that it is in until it shows.", &Reveal);
const Command k_Record("record", "FILE", "Saves the sounds that start from now on, beside the pictures.", &Record);
const Command k_Call("call", "OBJECT.ACTION [ARGUMENT]", "Runs an action of one of its components, or SetActive.",
                     &Call);
const Command k_Spawn("spawn", "TEMPLATE [under OBJECT] [at X Y]", "Makes a copy, for looking at it on its own.",
                      &Spawn);

}  // namespace
