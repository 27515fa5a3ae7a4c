#pragma once

#include "engine/scene/Component.h"

/// Gives its animator the trigger "Active" each time it is shown.
class SetSimpleAnimator : public Component {
public:
    COMPONENT(SetSimpleAnimator, Component)

protected:
    void OnEnabled() override;
};
