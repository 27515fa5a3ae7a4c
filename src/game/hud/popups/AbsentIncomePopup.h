#pragma once

#include "game/core/NumberSet.h"
#include "game/core/TimeSpan.h"
#include "game/ui/BasePopup.h"

class Text;

/// Counts up what the city earned while the player was away. It only shows the sum: whoever opened it pays, and says
/// what it pays before the popup is queued, so that the sum on screen is the sum paid.
class AbsentIncomePopup : public BasePopup {
public:
    Ref<Text> coinText;
    Ref<Text> timespanText;
    float coinIncreaseDuration = 2;

    /// The sum the next opening counts up to, and the absence it was earned in, as it stands now: the clock may be set
    /// back before the popup comes to the screen, and what it shows must still be what is paid.
    void SetOffer(const NumberSet& income);
    const NumberSet& offer() const { return m_Offer; }
    void Init(const PopupInfo& popupInfo) override;
    /// Takes the income and the absence anew, without restarting the count.
    void ResetTime(const NumberSet& income);

    COMPONENT(AbsentIncomePopup, BasePopup, FIELDS(coinText, timespanText, coinIncreaseDuration))

protected:
    void OnFrame() override;

private:
    void ShowOffer();

    NumberSet currentCoin;
    NumberSet targetCoin;
    NumberSet m_Offer;
    TimeSpan m_OfferAbsence;
    float elapsedSec = 0;
};
