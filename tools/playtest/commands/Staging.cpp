#include <fmt/ranges.h>

#include "engine/markup/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Objects.h"

namespace {

std::vector<std::string_view> ActionsOf(const SceneObject& object) {
    std::vector<std::string_view> names;
    for (const auto& component : object.Components()) {
        for (const Action& action : component->Type().actions) names.push_back(action.name);
    }
    return names;
}

bool RunAction(SceneObject& object, std::string_view action, std::string_view argument) {
    if (action == "SetActive") {
        object.SetActive(Parse<bool>(argument));
        return true;
    }
    return std::ranges::any_of(object.Components(), [&](const auto& part) { return part->RunAction(action, argument); });
}

void Call(Playthrough& play, Arguments& arguments) {
    const std::string call = arguments.TakeText("Object.Action");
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
    const Asset<Template> prefab = Assets::Get<Template>(arguments.TakeText("a template"));
    SceneObject* parent = arguments.Accept("under") ? &Objects::Find(arguments.TakeWord("an object")) : nullptr;
    const Ref<SceneObject> object = InstantiateInactive(prefab, parent);
    if (arguments.Accept("at")) object->SetPosition(Camera::CurrentToScreen().Inverse().Point(arguments.TakePoint()));
    object->SetActive(true);
    play.RunFrames();
}

const Command k_Call("call", "OBJECT.ACTION [ARGUMENT]", "Runs an action of one of its components, or SetActive.", &Call);
const Command k_Spawn("spawn", "TEMPLATE [under OBJECT] [at X Y]", "Makes a copy, for looking at it on its own.", &Spawn);

}  // namespace
