#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Image;

/// One monster that waits in a city, on the dispatch panel. An empty id leaves a clear place.
class MonsterPreviewIcon : public Component {
public:
    Ref<Image> monsterImage;

    void Init(std::string_view monsterID);

    COMPONENT(MonsterPreviewIcon, Component, FIELDS(monsterImage))
};
