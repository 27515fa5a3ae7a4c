#pragma once

#include "engine/render/Drawable.h"

/// While it is enabled, changes everything that was drawn before its own layer and order. Unless those are set, that
/// is the whole world and none of the screens.
class ScreenEffect : public Drawable {
public:
    COMPONENT(ScreenEffect, Drawable)

protected:
    ScreenEffect();
};
