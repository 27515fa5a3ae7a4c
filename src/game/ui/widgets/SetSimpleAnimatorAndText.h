#pragma once

#include "game/ui/widgets/SetSimpleAnimator.h"

/// A label that plays its animation each time it is shown.
class SetSimpleAnimatorAndText : public SetSimpleAnimator {
public:
    void Init(std::string_view text);

    COMPONENT(SetSimpleAnimatorAndText, SetSimpleAnimator)
};
