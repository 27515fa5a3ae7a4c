#pragma once

#include "game/core/NumberSet.h"
#include "game/ui/BasePopup.h"

class Text;

/// Counts up what the city earned while the player was away. It only shows the sum: whoever opened it pays.
class AbsentIncomePopup : public BasePopup {
public:
    Ref<Text> coinText;
    Ref<Text> timespanText;
    float coinIncreaseDuration = 2;

    void Init(const PopupInfo& popupInfo) override;
    /// Takes the income and the absence anew, without restarting the count.
    void ResetTime();

    COMPONENT(AbsentIncomePopup, BasePopup, FIELDS(coinText, timespanText, coinIncreaseDuration))

protected:
    void OnFrame() override;

private:
    NumberSet currentCoin;
    NumberSet targetCoin;
    float elapsedSec = 0;
};
