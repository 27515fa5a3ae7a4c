/*
 * Keeps clips by board shape and board pictures by group name, and draws on both to dress a board.
 * Registration has to come before the first pick, because an unknown group or shape simply gives
 * the caller its own board back. Each successful pick marks its theme as taken until the city
 * changes or the registry is cleared.
 */
#include "game/ads/billboard/BillboardAdData.h"

#include <algorithm>

#include "engine/os/Random.h"
#include "game/state/SaveData.h"

void BillboardAdData::ClearDefault() {
    DefaultClips.clear();
    DefaultBoard.clear();
    ThemeFilter.clear();
}

void BillboardAdData::AddCustomDefaultClips(AdPlacementType type, DefaultTheme theme, std::string clipName) {
    DefaultClips[type].push_back({theme, std::move(clipName)});
}

void BillboardAdData::AddCustomDefaultBoards(const BillboardAdSetting::CustomDefaultBoardGroup& group) {
    DefaultBoard.insert_or_assign(group.GroupName, group);
}

SpritePtr BillboardAdData::GetRandomeCustomClips(const std::string& groupName, std::string& clip, SpritePtr board) {
    const std::string& city = SaveData::Instance().currentCityID();
    if (prevCity != city) {
        prevCity = city;
        ThemeFilter.clear();
    }

    const auto group = DefaultBoard.find(groupName);
    if (group == DefaultBoard.end()) return board;
    const auto clips = DefaultClips.find(group->second.Type);
    if (clips == DefaultClips.end()) return board;

    std::vector<const CustomChoiceClip*> candidates;
    for (const CustomChoiceClip& choice : clips->second) {
        if (!ThemeFilter.contains(choice.Theme)) candidates.push_back(&choice);
    }
    // With two themes registered for a shape, the first two boards take one each, and a third
    // finds no candidate and keeps what it had.
    if (candidates.empty()) return board;

    // Which clip a board plays is decoration, and must not change the course of the game.
    const CustomChoiceClip& picked = *Random::Decoration().Pick(candidates);
    clip = picked.ClipName;
    ThemeFilter.try_emplace(picked.Theme, prevCity);

    const auto& boards = group->second.BoardList;
    const auto matching = std::ranges::find(boards, picked.Theme, &BillboardAdSetting::CustomDefaultBoard::Theme);
    // By now the clip is written and the theme taken, so a group without a picture of that theme
    // keeps its old board behind the new clip.
    return matching == boards.end() ? board : matching->Board;
}
