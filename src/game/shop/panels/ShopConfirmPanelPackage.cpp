/*
 * Takes payment for a package or a currency gift and grants the goods as soon as it succeeds. If a
 * bonus picture is showing, the panel stays open while the bonus flies to the counter; otherwise
 * it closes at once. Both ways end in the same finishing step, which closes the panel and then
 * calls the purchase handler, if there is one.
 */
#include "game/shop/panels/ShopConfirmPanelPackage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQUIEffectManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/UIEffectManager.h"
#include "game/shop/Shop.h"
#include "game/shop/items/ShopProductRodad.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopConfirmPanelPackage)

void ShopConfirmPanelPackage::OnEnabled() {
    // Undoes what a purchase leaves behind: OnClick turns the button off, and OnPaid the bonus
    // picture.
    purchaseButton->SetInteractable(true);
    if (packageRodadImage) packageRodadImage->SetEnabled(true);
}

void ShopConfirmPanelPackage::Init(const ShopData& product, const std::string& cost,
                                   Handler<const ShopData&> onClickInfoButton) {
    // This Init is an overload, not an override, and gives the base class an empty purchase
    // handler. Opened this way, the panel only closes at the end of OnPaid.
    ShopConfirmPanel::Init(product, {}, std::move(onClickInfoButton), {});
    if (product.category == MetaData::k_Shop_Category_Package) {
        packImage->SetSprite(GlobalUI::Instance().GetSprite_Card(product.cardPackID));
        SpritePtr bonus = GlobalUI::Instance().GetSprite_Card(product.cardPackID + "_Rodad");
        // The pack's own bonus picture comes first, then one chosen by the amount. With neither,
        // the image is hidden, and OnPaid then skips the flight.
        if (!bonus) bonus = GlobalUI::Instance().GetSprite_BounusRodad(product.rodadBonusReward);
        if (packageRodadImage) {
            packageRodadImage->SetActive(bonus != nullptr);
            if (bonus) packageRodadImage->SetSprite(bonus);
        }
        packNameText->SetText(ToGameText(product.nameTextID));
        packDescText->SetText(ToGameText(product.descriptionTextID));
        packCostText->SetText(cost);
        if (infoButton) infoButton->SetActive(!product.cardPackID.empty());
    } else if (product.category == MetaData::k_Shop_Category_Rodad) {
        if (const SpritePtr icon = GlobalUI::Instance().GetSprite(product.productID)) packImage->SetSprite(icon);
        if (packageRodadImage) packageRodadImage->SetActive(false);
        // The gift's own name, and what it gives, which the word "Rodad" alone did not say.
        packNameText->SetText(ToGameText(product.nameTextID));
        packDescText->SetText(FormatGameText("Shop_GiftGives", FormatNumber(ShopProductRodad::Amount(product))));
        packCostText->SetText(cost);
        // Premium currency has no odds to show.
        if (infoButton) infoButton->SetActive(false);
    }
}

void ShopConfirmPanelPackage::OnClick() {
    if (!m_Product || !purchaseButton->IsInteractable()) return;
    // Off until the panel is shown again, so that one question cannot be paid for twice.
    purchaseButton->SetInteractable(false);
    GlobalUI::Instance().ShowCommonLoadingUI();
    Shop::Pay(*m_Product, {this, &ShopConfirmPanelPackage::OnPaid},
              {this, [this](const std::string&) {
                   ClosePanel();
                   GlobalUI::Instance().HideCommonLoadingUI();
                   GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_Error));
               }});
}

void ShopConfirmPanelPackage::OnPaid() {
    GlobalUI::Instance().HideCommonLoadingUI();
    // Taken now for the finishing step, which may run only after the flight.
    const ShopData& product = *m_Product;
    // Granted with the payment, so that nothing the flight waits for can lose it.
    Shop::GiveReward(product,
                     [] { GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_Shop_PaymentSucceed)); });
    const Handler<const ShopData&> onPurchase = m_OnPurchase;
    const auto finish = [this, onPurchase, &product] {
        ClosePanel();
        if (onPurchase) onPurchase(product);
    };
    if (packageRodadImage && packageRodadImage->IsActive()) {
        // Only the picture is turned off, not its object, which still gives the flight its
        // starting point.
        packageRodadImage->SetEnabled(false);
        StartRodadAbsorbEffect({this, finish});
    } else {
        finish();
    }
}

void ShopConfirmPanelPackage::StartRodadAbsorbEffect(Callback callback) {
    // Without a bonus there is nothing to fly, but the callback still has to run, or the panel
    // would stay open.
    if (!m_Product || m_Product->rodadBonusReward <= 0) return callback();
    // A panel without a bonus image starts the flight from its own position.
    const Vec2 from = (packageRodadImage ? packageRodadImage->Object() : Object()).Position();
    // hasInstance comes first, so that Instance is asked for only when there is one. The flight
    // belongs to the screen in view: the headquarters while it is shown, the general effects
    // otherwise.
    if (HQManager::hasInstance() && HQManager::Instance().isShown()) {
        HQUIEffectManager::Instance().StartRodadAbsorb(from, m_Product->rodadBonusReward, std::move(callback));
    } else {
        UIEffectManager::Instance().StartRodadAbsorb(from, m_Product->rodadBonusReward, std::move(callback));
    }
}
