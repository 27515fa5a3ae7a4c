#pragma once

#include "game/hud/popups/PausingPopup.h"

/// The UFO event stage's pause menu. While it is open the stage clock, the spawns and the saucers stand still; its OK
/// leaves the stage without a reward, and a cancel plays on.
class BrazilExitPopup : public PausingPopup {
public:
    COMPONENT(BrazilExitPopup, PausingPopup)
};
