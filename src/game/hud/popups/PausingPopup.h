#pragma once

#include "game/ui/BasePopup.h"

/// A popup that holds building units and monsters still from its opening to its first cancel.
class PausingPopup : public BasePopup {
public:
    /// Keeps the HUD's coin counter in front of the dim while the popup is shown.
    bool showsCoins = false;

    void Init(const PopupInfo& popupInfo) override;
    void CancelEvent() override;
    void OnDeactive() override;

    COMPONENT(PausingPopup, BasePopup, FIELDS(showsCoins))

private:
    bool m_HoldsPause = false;
};
