#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// A message with one button or two. Parameters: the message, and the name of a ButtonType.
class NormalPopup : public BasePopup {
public:
    enum class ButtonType { Single, Double };

    Ref<Text> descriptionText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(NormalPopup, BasePopup, FIELDS(descriptionText))
};
