/*
 * Queues any popup that a script can name, with the rest of the command's words as its parameters.
 */
#include "game/ui/BasePopup.h"
#include "game/ui/PopupController.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Objects.h"

namespace {

void Request(Playthrough& play, Arguments& arguments) {
    const SceneObject& object = Objects::Find(arguments.TakeWord("a popup"));
    // Comes back empty if the object has no popup component, which is the case refused next.
    const Ref<BasePopup> popup = object.Get<BasePopup>();
    if (!popup) Fail("{} is not a popup", object.Path());
    std::vector<std::string> parameters;
    while (!arguments.IsEmpty()) parameters.push_back(arguments.TakeText("a parameter"));
    // A layer that a script has spawned has no owner to start it.
    if (!popup->IsActive()) popup->popupController()->Init();
    // Must follow the controller's Init, so that the layer is running when the request reaches it.
    // With no words left, the list is simply empty.
    popup->Enqueue(std::move(parameters));
    play.RunFrames();
}

const Command k_Request("request", "POPUP [PARAMETER...]", "Queues a popup on its layer, as the game's code would.",
                        &Request);

}  // namespace
