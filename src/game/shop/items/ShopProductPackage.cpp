/*
 * Extends the card pack with a stock limit, a bonus picture and a sold-out look. While enabled it
 * listens for package count changes and redraws on any of them, whichever product changed.
 * GetRemainCount is static because other shop goods use it for their own limits.
 */
#include "game/shop/items/ShopProductPackage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopProductPackage)

void ShopProductPackage::Init(const ShopData& product, const std::string& cost, Handler<const ShopData&> onClick) {
    ShopProductCardPack::Init(product, std::move(onClick));
    // The base Init has just written the row's own price and name, so these two lines must follow
    // it to take effect.
    costText->SetText(cost);
    nameText->SetText(ToGameText(product.descriptionTextID));
    // A picture made for this pack wins over the one chosen by bonus amount; with neither, the
    // image is hidden.
    SpritePtr bonus = GlobalUI::Instance().GetSprite_Card(product.cardPackID + "_Rodad");
    if (!bonus) bonus = GlobalUI::Instance().GetSprite_BounusRodad(product.rodadBonusReward);
    rodadImage->SetActive(bonus != nullptr);
    if (bonus) rodadImage->SetSprite(bonus);
    UpdateUI();
}

void ShopProductPackage::OnEnabled() {
    Events().onChangePackageCount.Add(this, &ShopProductPackage::OnChange);
    UpdateUI();
}

void ShopProductPackage::OnDisabled() {
    // At shutdown the event manager may be gone before this item is disabled.
    if (EventManager::hasInstance()) Events().onChangePackageCount.Remove(this, &ShopProductPackage::OnChange);
}

int ShopProductPackage::GetRemainCount(const ShopData& product) {
    const ShopSave& shop = Save().shop();
    // The lifetime limit takes precedence: with both limits set, the monthly one is not consulted.
    if (product.purchaseMax > 0) return shop.limited.RemainCount(product.productID);
    if (product.monthlyPurchaseMax > 0) return shop.monthlyLimited.RemainCount(product.productID);
    return 0;
}

void ShopProductPackage::UpdateUI() {
    if (!m_Data) return;
    const int remain = GetRemainCount(*m_Data);
    button->SetInteractable(remain != 0);
    soldOutText->SetActive(remain == 0);
    costText->SetActive(remain != 0);
    countText->SetActive(remain != 0);
    countText->SetText(FormatGameText(MetaData::k_TextID_RemainCountFormat, remain));
    frameImage->SetSprite(remain != 0 ? frameOnSprite : frameOffSprite);
}
