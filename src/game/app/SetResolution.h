#pragma once

#include "engine/scene/Component.h"

/// Records the screen as it is first seen. The view already scales the canvas to any window, so no display mode is
/// ever switched.
class SetResolution : public Component {
public:
    COMPONENT(SetResolution, Component)

protected:
    void OnCreated() override;
};
