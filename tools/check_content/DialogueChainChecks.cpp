// The dialogue manager queues a chain by its first line and calls back when it ends. An id that names no line queues
// nothing, so its caller waits for good.

#include "game/tables/GameData.h"
#include "game/tutorial/DialogueManager.h"
#include "tools/check_content/Check.h"

namespace {

bool IsFirstOfAChain(std::string_view id) {
    const auto& dialogues = GameData::Instance().dialogues;
    if (!dialogues.contains(id)) return false;
    return std::ranges::none_of(dialogues, [&](const auto& line) { return line.second->nextDialogueID == id; });
}

const ObjectCheck k_Chains([](const Content&, Findings& findings, const std::string& location, SceneObject& object) {
    const auto manager = object.Get<DialogueManager>();
    if (!manager) return;
    for (const std::string& id :
         {manager->dialogueID_TimeTravelStart, manager->dialogueID_TimeTravelEnd, manager->dialogueID_HQButtonBlock}) {
        if (!IsFirstOfAChain(id)) findings.Add(location, fmt::format("\"{}\" is the first line of no chain", id));
    }
});

}  // namespace
