/*
 * Shows one limited offer as a banner that switches its own object on or off by whether the
 * product can still be bought. Init fills in the fixed parts and ends in UpdateUI, which decides
 * visibility and the remaining count.
 */
#include "game/shop/items/ShopProductMonthlyLimitedBanner.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"
#include "game/shop/items/ShopProductRodad.h"
#include "game/state/SaveData.h"
#include "game/tables/records/ShopData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopProductMonthlyLimitedBanner)

void ShopProductMonthlyLimitedBanner::OnCreated() {
    button->onClick.Add(this, &ShopProductMonthlyLimitedBanner::OnClick);
}

void ShopProductMonthlyLimitedBanner::Init(const ShopData& product, Handler<const ShopData&> onClick) {
    m_Data = &product;
    m_OnClick = std::move(onClick);
    // A product without a sprite of its own keeps the picture already in place.
    if (const SpritePtr picture = GlobalUI::Instance().GetSprite(product.productID)) itemImage->SetSprite(picture);
    nameText->SetText(ToGameText(product.nameTextID));
    descriptionText->SetText(ToGameText(product.descriptionTextID));
    UpdateUI();
}

void ShopProductMonthlyLimitedBanner::UpdateUI() {
    // This class listens to no purchase event, so a banner follows a purchase only when UpdateUI
    // or Init is called again.
    SetActive(m_Data && Save().shop().CanPurchase(m_Data->productID));
    if (m_Data) costText->SetText(ShopProductRodad::GiftText(*m_Data));
}

void ShopProductMonthlyLimitedBanner::OnClick() {
    if (m_Data && m_OnClick) m_OnClick(*m_Data);
}
