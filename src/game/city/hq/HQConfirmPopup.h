#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// The HQ's question before a purchase: a title, a description and a button that may carry the coin icon.
/// Parameters: title, description, button text, "True" when the coin icon shows, and optionally "True" when the price
/// on the button cannot be paid.
class HQConfirmPopup : public BasePopup {
public:
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> buttonText;
    Ref<SceneObject> coinIcon;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(HQConfirmPopup, BasePopup, FIELDS(titleText, descriptionText, buttonText, coinIcon))
};
