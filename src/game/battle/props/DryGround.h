#pragma once

#include "engine/scene/Component.h"

/// Marks a city that stands on land: whatever wades through it throws up dust, where a bay would throw up spray.
class DryGround : public Component {
public:
    /// Whether a city on land is on show.
    static bool IsUnderfoot();

    COMPONENT(DryGround, Component)

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
