#pragma once

#include "game/ui/BasePopup.h"

/// A battle popup: it holds building units and monsters still from its opening to its first cancel, unless it is one
/// that the battle goes on behind.
class PausingPopup : public BasePopup {
public:
    bool pausesBattle = true;
    /// Keeps the HUD's coin counter in front of the dim while the popup is shown.
    bool showsCoins = false;

    void Init(const PopupInfo& popupInfo) override;
    void CancelEvent() override;
    void OnDeactive() override;

    COMPONENT(PausingPopup, BasePopup, FIELDS(pausesBattle, showsCoins))

private:
    bool IsCoinsShownByAnother() const;

    bool m_HoldsPause = false;
};
