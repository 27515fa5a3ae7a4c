/*
 * Fills a card pack's picture, name and price and passes a tap on to the handler given to Init.
 * Derived goods build on this Init and share the stored row, the tap and the per-frame price
 * check.
 */
#include "game/shop/items/ShopProductCardPack.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"
#include "game/shop/Shop.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopProductCardPack)

void ShopProductCardPack::OnCreated() {
    button->onClick.Add(this, &ShopProductCardPack::OnClick);
}

void ShopProductCardPack::Init(const ShopData& product, Handler<const ShopData&> onClick) {
    // Only the address is kept, so the row must outlive the item.
    m_Data = &product;
    m_OnClick = std::move(onClick);
    if (itemImage) itemImage->SetSprite(GlobalUI::Instance().GetSprite_Card(product.cardPackID));
    if (nameText) nameText->SetText(ToGameText(product.nameTextID));
    if (costText) costText->SetText(DoubleToString(product.costValue));
}

void ShopProductCardPack::OnFrame() {
    // Dimming is separate from SetInteractable, which derived goods use for their limits.
    button->SetDimmed(m_Data && !Shop::HasEnoughMoney(*m_Data));
}

void ShopProductCardPack::OnClick() {
    if (m_Data && m_OnClick) m_OnClick(*m_Data);
}
