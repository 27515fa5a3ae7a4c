#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/ads/billboard/BillboardTypes.h"

/// Opens the billboards' channels with the app key of this platform, and registers the game's own clips and the board
/// pictures that go with them. Each one that is created fills the run's registry afresh.
class BillboardAdSetting : public Component {
public:
    enum class DebugPlatform { None, Android, iOS };
    /// Where the game runs: a desktop build counts as a development one, which picks its key by `TestPlatform`.
    enum class RunningPlatform { Desktop, Android, iOS };

    struct CustomDefaultClip {
        AdPlacementType Type = AdPlacementType::None;
        DefaultTheme Theme = DefaultTheme::themeNone;
        std::string ClipName;
        RECORD(CustomDefaultClip, FIELDS(Type, Theme, ClipName))
    };
    struct CustomDefaultBoard {
        DefaultTheme Theme = DefaultTheme::themeNone;
        SpritePtr Board;
        RECORD(CustomDefaultBoard, FIELDS(Theme, Board))
    };
    struct CustomDefaultBoardGroup {
        std::string GroupName;
        AdPlacementType Type = AdPlacementType::None;
        std::vector<CustomDefaultBoard> BoardList;
        RECORD(CustomDefaultBoardGroup, FIELDS(GroupName, Type, BoardList))
    };

    /// The keys come from the settings; none is built in.
    std::string AOS_AppKey;
    std::string iOS_AppKey;
    std::string TEST_AOS_AppKey;
    std::string App_Id;
    DebugPlatform TestPlatform = DebugPlatform::None;
    std::vector<CustomDefaultClip> CustomDefaultClips;
    std::vector<CustomDefaultBoardGroup> DefaultBoards;

    static RunningPlatform Running();
    /// The key that a build on `running` opens the channels with.
    const std::string& AppKeyFor(RunningPlatform running) const;

    COMPONENT(BillboardAdSetting, Component, FIELDS(App_Id, TestPlatform, CustomDefaultClips, DefaultBoards))

protected:
    void OnCreated() override;
};
