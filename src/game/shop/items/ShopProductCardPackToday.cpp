/*
 * Presents the day's card from the save, with a clock that redraws time, stock and price every
 * second while enabled. Enabling refreshes the day's offer before drawing it. ShowTodayCard
 * handles the face and UpdateTimeText the rest, calling back to ShowTodayCard when the card in the
 * save differs from the one last drawn.
 */
#include "game/shop/items/ShopProductCardPackToday.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collections/CardUI.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/shop/Shop.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(ShopProductCardPackToday)

void ShopProductCardPackToday::Init(const ShopData& product, Handler<const ShopData&> onClick) {
    ShopProductCardPack::Init(product, std::move(onClick));
    ShowTodayCard();
}

void ShopProductCardPackToday::OnEnabled() {
    if (!Save().isLoaded()) return;
    // The refresh comes before the drawing so that the card and count read below belong to the
    // current day.
    Save().shop().today.Refresh(DateTime::UtcNow());
    CallRepeating(0, 1, {this, &ShopProductCardPackToday::UpdateTimeText}, "UpdateTimeText");
    ShowTodayCard();
}

void ShopProductCardPackToday::OnDisabled() {
    CancelCalls("UpdateTimeText");
}

void ShopProductCardPackToday::ShowTodayCard() {
    const std::string& cardID = Save().shop().today.cardId;
    // No card to offer today: there is nothing to sell.
    button->SetInteractable(!cardID.empty());
    cardUI->SetActive(!cardID.empty());
    // The face is built only when the ID changes; the one-second tick would otherwise have no
    // cheap way to tell. An empty ID leaves m_ShownCardID as it was, so the same card coming back
    // needs no rebuild.
    if (cardID.empty() || cardID == m_ShownCardID) return;
    m_ShownCardID = cardID;
    cardUI->Init(cardID, {}, false);
}

void ShopProductCardPackToday::UpdateTimeText() {
    const TodaySpecial& today = Save().shop().today;
    // Clamped so that an offer past its end reads as zero, not as a negative time.
    const int64_t left =
        std::max<int64_t>(0, static_cast<int64_t>((today.expireTime - DateTime::Now()).totalSeconds()));
    const auto max = static_cast<int>(GameData::Constant(MetaData::k_ConstantID_ShopTodaySpecialRodadPurchaseMax));
    // The first number counts down what is left: one purchase out of three shows (2/3).
    timeText->SetText(TimeUtils::TimeToStringHHMMSS(left) + Format(" ({0}/{1})", today.remainCount(), max));
    const bool canBuy = today.remainCount() != 0 && !today.cardId.empty();
    button->SetInteractable(canBuy);
    getButtonImage->color = canBuy ? buttonOnColor : buttonOffColor;
    buttonText->SetText(ToGameText(canBuy ? "Buy" : "Soldout"));
    buttonText->color = canBuy ? buttonTextOnColor : buttonTextOffColor;
    // The price goes by the day's card, whose grade sets it; a sold-out day has none to show.
    if (costTypeImage) costTypeImage->SetActive(canBuy);
    if (costText) {
        costText->SetActive(canBuy);
        if (m_Data) costText->SetText(FormatNumber(Shop::Cost(*m_Data)));
    }
    timeText->color = canBuy ? timeTextOnColor : timeTextOffColor;
    if (today.cardId != m_ShownCardID) ShowTodayCard();
}
