#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// What the two ad popups share: they hold the battle while they are open, and show a sum of coins or premium currency.
/// Their parameters are the title, the description, the button's text, the kind ("Coin" or "Rodad") and the sum.
class AdRewardDisplay : public BasePopup {
public:
    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<Text> buttonText;
    Ref<SceneObject> coinObject;
    Ref<Text> coin;
    Ref<SceneObject> cashObject;
    Ref<Text> cashText;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(AdRewardDisplay, BasePopup,
              FIELDS(titleText, descText, buttonText, coinObject, coin, cashObject, cashText))

protected:
    static constexpr std::string_view k_Coin = "Coin";
    static constexpr std::string_view k_Rodad = "Rodad";

    /// Empty for a request without parameters.
    static std::string_view KindOf(const PopupInfo& popupInfo);
};
