#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// A popup that shows a text while something is awaited. Parameters: the text, and the game seconds after which it
/// confirms itself (0 for never).
class LoadingPopup : public BasePopup {
public:
    Ref<Text> text;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(LoadingPopup, BasePopup, OPTIONAL(text))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine AutoCloseCoro();

    float m_AutoCloseTimer = 0;
};
