#pragma once

#include "engine/scene/Component.h"

/// Outlines the sprite of its object while it is enabled.
class OutlineChanger : public Component {
public:
    // NOLINTBEGIN(bugprone-reserved-identifier): markup sets these fields by these names
    Color _ColorX;
    /// As a share of the picture's width.
    float _OutLineSpread = 0.007f;
    // NOLINTEND(bugprone-reserved-identifier)

    COMPONENT(OutlineChanger, Component, FIELDS(_ColorX, _OutLineSpread))

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
