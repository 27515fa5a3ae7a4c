#pragma once

#include "engine/scene/Component.h"

/// Tells the player when the save was found damaged or cannot be written, as soon as there is a UI to say it with.
class StoreNotices : public Component {
public:
    COMPONENT(StoreNotices, Component)

protected:
    void OnFrame() override;
};
