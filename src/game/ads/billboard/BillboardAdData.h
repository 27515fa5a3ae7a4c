#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/SingletonNoMono.h"
#include "game/ads/billboard/BillboardAdSetting.h"

/// The run's registry of the game's own clips and board pictures, and the themes that the current city already shows,
/// so that no two boards of one city play the same theme.
class BillboardAdData : public SingletonNoMono<BillboardAdData> {
public:
    struct CustomChoiceClip {
        DefaultTheme Theme = DefaultTheme::themeNone;
        std::string ClipName;
    };

    /// Seconds that a board waits for an ad before it plays its own clip.
    float fallbackTimeout = 0.01f;
    /// In the order in which they were registered.
    std::map<AdPlacementType, std::vector<CustomChoiceClip>> DefaultClips;
    std::map<std::string, BillboardAdSetting::CustomDefaultBoardGroup> DefaultBoard;
    /// The themes in use, with the city that uses them.
    std::map<DefaultTheme, std::string> ThemeFilter;
    std::string prevCity;

    /// Every board's channel tags.
    const std::string& GetTag() const { return m_Tag; }
    void ClearDefault();
    void AddCustomDefaultClips(AdPlacementType type, DefaultTheme theme, std::string clipName);
    /// Replaces a group of the same name.
    void AddCustomDefaultBoards(const BillboardAdSetting::CustomDefaultBoardGroup& group);
    /// Picks, at random, a clip of the group's shape whose theme the current city does not show yet, writes its name to
    /// `clip`, and gives the group's board picture of that theme. Wherever that fails, `clip` is left alone and `board`
    /// comes back unchanged.
    SpritePtr GetRandomeCustomClips(const std::string& groupName, std::string& clip, SpritePtr board);

private:
    std::string m_Tag;
};
