/*
 * Shows a premium-currency good whose price text is its remaining count, and redraws it on
 * enabling and on every package count change. The limit comes from
 * ShopProductPackage::GetRemainCount, so a product with neither a lifetime nor a monthly limit
 * reads as sold out here.
 */
#include "game/shop/items/ShopProductRodad.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/shop/items/ShopProductPackage.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopProductRodad)

void ShopProductRodad::OnCreated() {
    button->onClick.Add(this, &ShopProductRodad::OnClick);
    // Subscribed once at creation, so the count is followed while the item is disabled too.
    Events().onChangePackageCount.Add(this, [this](const std::string&) { UpdateUI(); });
}

void ShopProductRodad::OnEnabled() {
    UpdateUI();
}

void ShopProductRodad::Init(const ShopData& product, const std::string& name, Handler<const ShopData&> onClick) {
    m_Product = &product;
    m_OnClick = std::move(onClick);
    if (const SpritePtr icon = GlobalUI::Instance().GetSprite(product.productID)) iconImage->SetSprite(icon);
    nameText->SetText(name);
    if (amountText) amountText->SetText(FormatNumber(Amount(product)));
    UpdateUI();
}

void ShopProductRodad::UpdateUI() {
    // A gift is there only while its limit has some left.
    if (!m_Product) return;
    button->SetInteractable(ShopProductPackage::GetRemainCount(*m_Product) != 0);
    costText->SetText(GiftText(*m_Product));
}

std::string ShopProductRodad::GiftText(const ShopData& product) {
    const int left = ShopProductPackage::GetRemainCount(product);
    // The monthly banner uses this text as well, so both places word a gift alike.
    return left > 0 ? FormatGameText("Shop_GiftCount", left) : ToGameText("Soldout");
}

int64_t ShopProductRodad::Amount(const ShopData& product) {
    // Widened before adding: 2000000000 + 200000000 gives 2200000000, which a 32-bit int cannot
    // hold.
    return int64_t{product.rodadReward} + product.rodadBonusReward;
}

void ShopProductRodad::OnClick() {
    if (m_Product && m_OnClick) m_OnClick(*m_Product);
}
