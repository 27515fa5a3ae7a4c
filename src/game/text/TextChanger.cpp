/*
 * Looks up the text of textID once the game has started, and again whenever Reset is called with
 * or without a new id.
 */
#include "game/text/TextChanger.h"

#include "engine/ui/Text.h"
#include "game/app/GameBase.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(TextChanger)

void TextChanger::OnCreated() {
    GameBase::Instance().AddStartGameDoneCallback({this, [this] { Reset(); }});
}

void TextChanger::Reset(std::string_view newTextID) {
    if (!GameData::Instance().isLoaded()) return;
    if (!newTextID.empty()) textID = newTextID;
    Get<Text>()->SetText(GameData::Instance().GetText(textID));
}
