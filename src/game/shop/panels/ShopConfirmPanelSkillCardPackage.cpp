/*
 * Offers a skill card with its picture, its price and the number left. The payment goes through
 * PayBehindOverlay; once it succeeds, the panel closes, the reward is granted and the shop's
 * handler runs, in that order.
 */
#include "game/shop/panels/ShopConfirmPanelSkillCardPackage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/collections/CardUI.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/shop/Shop.h"
#include "game/shop/items/ShopProductPackage.h"
#include "game/tables/records/ShopData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopConfirmPanelSkillCardPackage)

void ShopConfirmPanelSkillCardPackage::OnEnabled() {
    // PayBehindOverlay leaves the button off, so each new showing has to turn it on.
    purchaseButton->SetInteractable(true);
}

int ShopConfirmPanelSkillCardPackage::GetRemainCount(const ShopData& product) {
    // The hero panel asks here as well, so both offers count what is left by the same rule.
    return ShopProductPackage::GetRemainCount(product);
}

void ShopConfirmPanelSkillCardPackage::Init(const ShopData& product, Handler<const ShopData&> onPurchase,
                                            Handler<const ShopData&> onClickInfoButton, const std::string& costText) {
    ShopConfirmPanel::Init(product, std::move(onPurchase), std::move(onClickInfoButton), {});
    cardUI->Init(product.cardRewardID, {}, false);
    packNameText->SetText(ToGameText(product.nameTextID));
    packDescText->SetText(ToGameText(product.descriptionTextID));
    packCostText->SetText(costText);
    const int left = GetRemainCount(product);
    // A count of 0 hides the label instead of showing a zero.
    remainCountText->SetActive(left != 0);
    if (left != 0) remainCountText->SetText(FormatGameText(MetaData::k_TextID_RemainCountFormat, left));
}

void ShopConfirmPanelSkillCardPackage::OnClick() {
    PayBehindOverlay({this, [this](const ShopData& product) {
                          const Handler<const ShopData&> onPurchase = m_OnPurchase;
                          ClosePanel();
                          // Granted before the handler runs, so that the shop finds the reward
                          // already given.
                          Shop::GiveReward(product);
                          if (onPurchase) onPurchase(product);
                      }});
}
