#pragma once

#include "game/hud/popups/PausingPopup.h"

/// The day's wheel of prizes and its stamp card.
class LoginBonusPopup : public PausingPopup {
public:
    COMPONENT(LoginBonusPopup, PausingPopup)
};
