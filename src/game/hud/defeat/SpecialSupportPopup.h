#pragma once

#include "game/ui/BasePopup.h"

class Text;

/// For a city that keeps losing: the usual support money for an advertisement, or ten times as much for premium
/// currency.
class SpecialSupportPopup : public BasePopup {
public:
    Ref<Button> normalButton;
    Ref<Button> specialButton;
    Ref<Text> normalRewardText;
    Ref<Text> specialRewardText;
    Ref<Text> costText;
    Color costOnColor;
    Color costOffColor;

    static int64_t cost();

    void Init(const PopupInfo& popupInfo) override;
    void OnClickSpecial();
    void OnClickNormal();

    COMPONENT(SpecialSupportPopup, BasePopup,
              FIELDS(normalButton, specialButton, normalRewardText, specialRewardText, costText, costOnColor,
                     costOffColor),
              ACTIONS(OnClickSpecial, OnClickNormal))

private:
    static void ReceiveSpecial();
    static void ReceiveNormal();
};
