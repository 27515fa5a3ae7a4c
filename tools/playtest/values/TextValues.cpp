#include "game/tables/GameData.h"
#include "tools/playtest/Value.h"

namespace {
// A text by its id in the game's language, so that one script can check a label in every language.
const Value k_GameText("gametext.", [](const std::string& id) {
    if (!GameData::Instance().isLoaded()) throw Value::Unavailable("the texts are not read yet");
    return GameData::Instance().GetText(id);
});
}  // namespace
