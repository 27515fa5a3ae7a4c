/*
 * Shows the stored offer and counts up to it frame by frame, from zero at each opening.
 */
#include "game/hud/popups/AbsentIncomePopup.h"

#include "engine/ui/Text.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(AbsentIncomePopup)

void AbsentIncomePopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    currentCoin = 0;
    elapsedSec = 0;
    coinText->SetText(currentCoin.ToString());
    ShowOffer();
}

void AbsentIncomePopup::SetOffer(const NumberSet& income) {
    m_Offer = income;
    m_OfferAbsence = Save().currentCity()->absentTimeSpan();
}

void AbsentIncomePopup::ResetTime(const NumberSet& income) {
    SetOffer(income);
    // The elapsed time is kept, so after a finished count the new sum appears in full on the next
    // frame.
    ShowOffer();
}

void AbsentIncomePopup::ShowOffer() {
    targetCoin = m_Offer;
    timespanText->SetText(TimeUtils::TimeToString(m_OfferAbsence));
}

void AbsentIncomePopup::OnFrame() {
    if (currentCoin == targetCoin) return;
    elapsedSec = std::min(elapsedSec + Time::Delta(), coinIncreaseDuration);
    const bool isCounting = elapsedSec < coinIncreaseDuration;
    // With a duration of 2, half a second shows a quarter of the sum. The end takes the target
    // itself, free of rounding, and a duration of 0 never reaches the division.
    currentCoin = isCounting ? NumberSet::Lerp(0, targetCoin, elapsedSec / coinIncreaseDuration) : targetCoin;
    coinText->SetText(currentCoin.ToString());
}
