// The text helpers that look at the tables and the language, apart from those that need nothing.
#include "game/core/HangulPostPosition.h"
#include "game/core/RulesHost.h"
#include "game/core/StringUtils.h"
#include "game/tables/GameData.h"

std::string ToGameText(std::string_view id) {
    const GameData& data = GameData::Instance();
    return data.isLoaded() ? data.GetText(id) : std::string();
}

std::string SetHangulPostPosition(std::string_view text) {
    const bool isKorean = RulesHost::Instance().language() == GameLanguage::Korean;
    return isKorean ? HangulPostPosition::StartProcess(text) : std::string(text);
}
