/*
 * Shows what is about to be bought and passes the answer on. Init fills the widgets according to
 * the product's reward type or category and keeps the handlers; OnClick checks the wallet, closes
 * the panel and calls the purchase handler, which does the buying. Derived panels that take
 * payment themselves can use PayBehindOverlay, which leaves the closing after a success to its
 * handler. The product is kept as a pointer, so it must outlive the panel's use of it.
 */
#include "game/shop/panels/ShopConfirmPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/shop/Shop.h"
#include "game/shop/screen/ShopLoader.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopConfirmPanel)

void ShopConfirmPanel::OnCreated() {
    // OnClick is virtual, so this one registration serves the derived panels too. A derived
    // OnCreated has to call this one, or the purchase button is not wired here.
    purchaseButton->onClick.Add(this, [this] { OnClick(); });
    if (infoButton) infoButton->Get<Button>()->onClick.Add(this, &ShopConfirmPanel::OnClickInfo);
}

void ShopConfirmPanel::OpenPanel() {
    SetActive(true);
    // Opened once however often it is asked: one handler on the back key.
    ApplicationManager::Instance().CancelBackKeyEvent({this, &ShopConfirmPanel::ClosePanel});
    // A pointer to a virtual member calls the override, so the back key also runs a derived
    // panel's own closing steps.
    ApplicationManager::Instance().SetBackKeyEvent({this, &ShopConfirmPanel::ClosePanel});
}

void ShopConfirmPanel::ClosePanel() {
    // The product and the handlers stay set after closing; code that closes the panel first still
    // reads them.
    SetActive(false);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &ShopConfirmPanel::ClosePanel});
}

void ShopConfirmPanel::Init(const ShopData& product, Handler<const ShopData&> onPurchase,
                            Handler<const ShopData&> onClickInfoButton, const std::string& costText) {
    OpenPanel();
    m_Product = &product;
    // Bought with money, or on show: nothing in the wallet can fall short.
    purchaseButton->SetDimmed(false);
    m_OnClickInfo = std::move(onClickInfoButton);
    const std::string& rewardType = product.rewardType;
    packCostTypeImage->SetSprite(CostTypeSprite(product.costType));
    // The reward type is tried before the category, so a card pack in the top banner is shown as a
    // card pack. A product that matches no branch leaves the texts as they are, and the derived
    // panels write their own after this call.
    if (rewardType == MetaData::k_Shop_RewardType_CardPack) {
        const auto pack = GameData::Instance().cardPacks.GetOrDefault(product.cardPackID);
        packImage->SetSprite(GlobalUI::Instance().GetSprite_Card(product.cardPackID));
        packNameText->SetText(pack ? ToGameText(pack->nameTextID) : std::string());
        packDescText->SetText(pack ? ToGameText(pack->descriptionTextID) : std::string());
        packCostText->SetText(Format("{0:N0}", product.costValue));
        ShowAffordability();
        if (freeButton) freeButton->SetActive(product.costType == MetaData::k_Time);
        if (infoButton) infoButton->SetActive(true);
    } else if (rewardType == MetaData::k_Shop_RewardType_AutoClick) {
        // Goods are pictured by their product id, as the premium currency is.
        if (const SpritePtr icon = GlobalUI::Instance().GetSprite(product.productID)) packImage->SetSprite(icon);
        packNameText->SetText(ToGameText(product.nameTextID));
        packDescText->SetText(ToGameText(product.descriptionTextID));
        // A good paid for with an ad shows the word for watching in place of a number.
        packCostText->SetText(product.costType == MetaData::k_Ad ? ToGameText(MetaData::k_TextID_UfoPopup_Watch)
                                                                 : Format("{0:N0}", product.costValue));
        ShowAffordability();
        if (infoButton) infoButton->SetActive(false);
    } else if (rewardType == MetaData::k_Shop_RewardType_Rodad && product.category == MetaData::k_Shop_Category_Rodad) {
        packCostText->SetText(costText);
        if (const SpritePtr icon = GlobalUI::Instance().GetSprite(product.productID)) packImage->SetSprite(icon);
        packNameText->SetText(ToGameText(MetaData::k_Rodad));
        packDescText->SetText(ToGameText(product.nameTextID));
    } else if (product.category == MetaData::k_Shop_Category_TopBanner) {
        if (const SpritePtr icon = GlobalUI::Instance().GetSprite(product.productID)) packImage->SetSprite(icon);
        packNameText->SetText(ToGameText(product.nameTextID));
        packDescText->SetText(ToGameText(product.descriptionTextID));
        packCostText->SetText(costText);
    }
    m_OnPurchase = std::move(onPurchase);
}

void ShopConfirmPanel::ShowAffordability() {
    // Colour and dimming are both set in either case, so nothing stays from the good shown before.
    const bool canPay = hasEnoughMoney();
    packCostText->color = canPay ? costNormalColor : costNotEnoughColor;
    purchaseButton->SetDimmed(!canPay);
}

void ShopConfirmPanel::PayBehindOverlay(Handler<const ShopData&> onPaid) {
    // A button that is off means a payment is already running, so a second tap does not pay twice.
    if (!m_Product || !purchaseButton->IsInteractable()) return;
    purchaseButton->SetInteractable(false);
    GlobalUI::Instance().ShowCommonLoadingUI();
    Shop::Pay(*m_Product,
              {this,
               [this, onPaid] {
                   GlobalUI::Instance().HideCommonLoadingUI();
                   // The product is read when the payment returns, not when it starts, so the
                   // panel must not be given another good in between. The panel is still open
                   // here, and onPaid has to close it.
                   onPaid(*m_Product);
               }},
              {this, [this](const std::string&) {
                   // The button stays off after a refusal; the derived panels turn it on again in
                   // OnEnabled.
                   ClosePanel();
                   GlobalUI::Instance().HideCommonLoadingUI();
                   GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_Error));
               }});
}

SpritePtr ShopConfirmPanel::CostTypeSprite(const std::string& costType) const {
    if (costType == MetaData::k_Rodad) return rodadSprite;
    if (costType == MetaData::k_Moonstone) return moonstoneSprite;
    if (costType == MetaData::k_Ad) return adSprite;
    // Cost types without a sprite here, such as waiting time, give null.
    return nullptr;
}

bool ShopConfirmPanel::hasEnoughMoney() const {
    return m_Product && Shop::HasEnoughMoney(*m_Product);
}

void ShopConfirmPanel::OnClick() {
    // Checked before the wallet, because hasEnoughMoney is also false without a product and the
    // branch below reads the cost type.
    if (!m_Product) return;
    // Asked again at the tap, since the wallet may have changed after the price was coloured.
    if (!hasEnoughMoney()) {
        if (m_Product->costType == MetaData::k_Rodad) {
            GlobalUI::Instance().ShowCommonNoticePopup(
                ToGameText(MetaData::k_TextID_NotEnoughRodadTitle), ToGameText(MetaData::k_TextID_NotEnoughRodad),
                ToGameText(MetaData::k_TextID_GotoShop), {this, &ShopConfirmPanel::ClosePanel});
        } else {
            GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_NotEnoughMoonstone));
        }
        return;
    }
    // Closed first, so that a second tap finds no button.
    const ShopData& product = *m_Product;
    // Copied, because the handler may open this panel again and replace the member while it is
    // still running.
    const Handler<const ShopData&> onPurchase = m_OnPurchase;
    // The panel need not sit under a ShopLoader; without one there are no taps to hold.
    if (const Ref<ShopLoader> shop = Object().GetInParents<ShopLoader>()) shop->HoldTaps();
    ClosePanel();
    if (onPurchase) onPurchase(product);
}

void ShopConfirmPanel::OnClickInfo() {
    if (m_Product && m_OnClickInfo) m_OnClickInfo(*m_Product);
}
