/*
 * Fills the confirm panel from the saved shop of the day, so the card, the price, the count and
 * the expiry come from Save().shop().today, while the product row gives the pack's name and
 * description. Init writes it all but the clock, which a repeating call keeps current between
 * OnEnabled and OnDisabled. OnClick can turn the purchase away before the base panel sees it.
 */
#include "game/shop/panels/ShopConfirmPanelToday.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/collections/CardUI.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopConfirmPanelToday)

void ShopConfirmPanelToday::OnEnabled() {
    // Cancelled first, so that enabling twice leaves one repeating call and not two.
    CancelCalls("UpdateTimeText");
    CallRepeating(0, 1, {this, &ShopConfirmPanelToday::UpdateTimeText}, "UpdateTimeText");
    UpdateCountText();
}

void ShopConfirmPanelToday::OnDisabled() {
    CancelCalls("UpdateTimeText");
}

void ShopConfirmPanelToday::Init(const ShopData& product, Handler<const ShopData&> onPurchase,
                                 Handler<const ShopData&> onClickInfoButton, const std::string& /*costText*/) {
    // The base gets an empty cost text, since the price is written below from the saved day's
    // cost.
    ShopConfirmPanel::Init(product, std::move(onPurchase), std::move(onClickInfoButton), {});
    packNameText->SetText(ToGameText(product.nameTextID));
    packDescText->SetText(ToGameText(product.descriptionTextID));
    packCostText->SetText(Format("{0:N0}", Save().shop().today.cost()));
    ShowAffordability();
    cardUI->Init(Save().shop().today.cardId, {}, false);
    UpdateCardText();
    UpdateCountText();
}

void ShopConfirmPanelToday::UpdateCardText() {
    SetCardNameText();
    const std::string& cardID = Save().shop().today.cardId;
    cardSkillText->SetText(KaijuCardSave::BuildSkillText(cardID, 1));
    const auto card = GameData::Instance().kaijuCards.GetOrDefault(cardID);
    // A card missing from the table gives two empty targets, which hides both images; a card with
    // one target hides only the other.
    const std::string targets[] = {card ? card->applyTarget : "", card ? card->applyTarget2 : ""};
    const Ref<Image> images[] = {cardBuffTargetImage1, cardBuffTargetImage2};
    for (int index = 0; index < 2; ++index) {
        images[index]->SetActive(!targets[index].empty());
        if (!targets[index].empty())
            images[index]->SetSprite(GlobalUI::Instance().GetSprite("BuffTarget_" + targets[index]));
    }
    Widget::Of(*cardSkillLayoutGroup)->RebuildLayout();
}

void ShopConfirmPanelToday::SetCardNameText() {
    const std::string& cardID = Save().shop().today.cardId;
    const auto card = GameData::Instance().kaijuCards.GetOrDefault(cardID);
    if (!card) return cardNameText->SetText({});
    const auto owned = Save().GetKaijuCard(cardID);
    // An evolution card the player owns goes by its evolution's name; without evolution data it
    // keeps the card's own.
    const KaijuCardEvolutionData* evolution = card->isEvolutionCard() && owned ? owned->evolutionData() : nullptr;
    cardNameText->SetText(ToGameText(evolution ? evolution->nameTextID : card->nameTextID));
}

void ShopConfirmPanelToday::UpdateCountText() {
    remainCountText->SetText(FormatGameText(MetaData::k_TextID_RemainCountFormat, Save().shop().today.remainCount()));
}

void ShopConfirmPanelToday::UpdateTimeText() {
    const TimeSpan left = Save().shop().today.expireTime - DateTime::Now();
    // Clamped at zero, so a day that ran out 5 seconds ago shows zero and not -5.
    remainTimeText->SetText(
        TimeUtils::TimeToStringHHMMSS(std::max<int64_t>(0, static_cast<int64_t>(left.totalSeconds()))));
}

void ShopConfirmPanelToday::OnClick() {
    // A card at its top level gets a notice instead, and the base's purchase step does not run.
    const auto owned = Save().GetKaijuCard(Save().shop().today.cardId);
    if (owned && owned->isMaxLevel()) {
        GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(MetaData::k_TextID_MaxLevel),
                                                   ToGameText("CanNotBuy_LvMax"), ToGameText(MetaData::k_TextID_Ok));
        return;
    }
    ShopConfirmPanel::OnClick();
}
