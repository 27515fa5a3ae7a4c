#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// What each plot looks like before anything is built on it.
class BeforeBuildingConfig : public Component {
public:
    struct BeforeBuildingInfo {
        std::string buildingID;
        SpritePtr sprite;
        RECORD(BeforeBuildingInfo, FIELDS(buildingID, sprite))
    };

    std::vector<BeforeBuildingInfo> beforeBuildingList;

    /// Null for an id without an entry.
    SpritePtr GetBeforeBuildingSprite(std::string_view buildingID) const;

    COMPONENT(BeforeBuildingConfig, Component, FIELDS(beforeBuildingList))
};
