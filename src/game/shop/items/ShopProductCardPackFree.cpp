/*
 * Redraws the free pack once a second while it is enabled, choosing between three looks: the day's
 * count used up, ready to take, or waiting. It only reads the save; taking a pack goes through the
 * handler kept by the base class.
 */
#include "game/shop/items/ShopProductCardPackFree.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(ShopProductCardPackFree)

void ShopProductCardPackFree::Init(const ShopData& product, Handler<const ShopData&> onClick) {
    ShopProductCardPack::Init(product, std::move(onClick));
    m_CoolTimeStr = Format("{0:N0}", product.costValue);
    FastIcon->SetActive(false);
}

void ShopProductCardPackFree::OnEnabled() {
    // Cancelling first leaves a single repeating call however often this runs. The zero delay asks
    // for the first redraw without waiting a second.
    CancelCalls("UpdateTimeCardPack");
    CallRepeating(0, 1, {this, &ShopProductCardPackFree::UpdateTimeCardPack}, "UpdateTimeCardPack");
}

void ShopProductCardPackFree::OnDisabled() {
    CancelCalls("UpdateTimeCardPack");
}

void ShopProductCardPackFree::UpdateTimeCardPack() {
    // Enabling may come before Init, so early ticks find no row.
    if (!m_Data) return;
    const DateTime now = DateTime::UtcNow();
    const FreeShopSave& free = Save().shop().free;
    // Once the reset time has passed, the stored count belongs to an earlier day and reads as 0,
    // though the save itself is left alone. A stored 5 of 5 then shows as [0/5].
    const int count = free.resetPurchasedtime <= now.ToLocalTime() ? 0 : free.purchasedCount;
    const int max = GameData::ConstantInt(MetaData::k_ConstantID_FreeCardPackDayPurchaseMax);
    buttonText->SetText(ToGameText(MetaData::k_TextID_HQ_Shop_GetFreeCardPack) + Format(" [{0}/{1}]", count, max));
    if (count >= max) {
        FastIcon->SetActive(false);
        button->SetInteractable(false);
        getButtonImage->color = offColor;
        buttonText->color = buttonTextOffColor;
        timeText->SetText(
            TimeUtils::TimeToStringHHMMSS(static_cast<int64_t>(free.GetTodayResetRemainTime(now).totalSeconds())));
        timeText->color = timeTextOffColor;
        return;
    }
    // The button stays pressable during the wait as well; only a spent day turns it off.
    button->SetInteractable(true);
    getButtonImage->color = onColor;
    buttonText->color = buttonTextOnColor;
    const TimeSpan wait = Save().GetExpireTime(m_Data->productID) - now;
    // A wait of exactly zero still counts as waiting. Fractions are cut off below, so the last
    // part of a second shows as zero time left.
    const bool isReady = wait.totalSeconds() < 0;
    FastIcon->SetActive(!isReady && free.canSubtrackTime(now));
    if (isReady) {
        timeText->SetText(FormatGameText(MetaData::k_TextID_HQ_Shop_GetFreeCardPack_Format, m_CoolTimeStr));
        timeText->color = timeTextOnColor;
    } else {
        timeText->SetText(TimeUtils::TimeToStringHHMMSS(static_cast<int64_t>(wait.totalSeconds())));
        timeText->color = timeTextOffColor;
    }
}
