/*
 * Sells a hero bundle and remembers whether the player wants to be spared the offer for the day. A
 * purchase runs through PayBehindOverlay, then closes the panel, grants the reward and opens the
 * hero's popup, which calls the shop's handler at its end. Each closing of the visible panel,
 * bought or not, writes the toggle to the save as the product's expiry.
 */
#include "game/shop/panels/ShopConfirmPanelHeroPackage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/InGameManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/shop/Shop.h"
#include "game/shop/panels/ShopConfirmPanelSkillCardPackage.h"
#include "game/state/SaveData.h"
#include "game/tables/records/ShopData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopConfirmPanelHeroPackage)

void ShopConfirmPanelHeroPackage::OnCreated() {
    ShopConfirmPanel::OnCreated();
    detailButton->onClick.Add(this, &ShopConfirmPanelHeroPackage::OpenDetail);
}

void ShopConfirmPanelHeroPackage::OnEnabled() {
    // A payment turns the button off, and this turns it on for the next showing. The toggle is
    // reset silently, so that its listeners do not take it for a tap.
    purchaseButton->SetInteractable(true);
    dontShowTodayToggle->SetOnSilently(false);
    detailObj->SetActive(false);
}

void ShopConfirmPanelHeroPackage::Init(const ShopData& product, Handler<const ShopData&> onPurchase,
                                       Handler<const ShopData&> onClickInfoButton, const std::string& costText) {
    // Run first, because it may write to the same widgets that are filled below.
    ShopConfirmPanel::Init(product, std::move(onPurchase), std::move(onClickInfoButton), {});
    if (const SpritePtr hero = GlobalUI::Instance().GetSprite_Hero(product.heroID)) packImage->SetSprite(hero);
    packNameText->SetText(ToGameText(product.nameTextID));
    packDescText->SetText(ToGameText(product.descriptionTextID));
    packCostText->SetText(costText);
    // Reads the member, as the parameter has already been moved from.
    if (infoButton) infoButton->SetActive(static_cast<bool>(m_OnClickInfo) && !product.cardPackID.empty());
    const int left = ShopConfirmPanelSkillCardPackage::GetRemainCount(product);
    remainCountText->SetActive(left != 0);
    if (left != 0) remainCountText->SetText(FormatGameText(MetaData::k_TextID_RemainCountFormat, left));
}

void ShopConfirmPanelHeroPackage::OnClick() {
    PayBehindOverlay({this, [this](const ShopData& product) {
                          // The popup calls the handler later, so it gets its own copy. The
                          // product goes along by reference and must live until then.
                          const Handler<const ShopData&> onPurchase = m_OnPurchase;
                          ClosePanel();
                          Shop::GiveReward(product);
                          InGameManager::OpenGainHeroPopup(product.heroID, [onPurchase, &product] {
                              if (onPurchase) onPurchase(product);
                          });
                      }});
}

void ShopConfirmPanelHeroPackage::ClosePanel() {
    // Asked before the base class hides the panel. Closing a hidden panel must not write the
    // toggle again, since an unticked one would wipe an expiry already saved.
    if (Object().IsActiveInHierarchy()) SaveToggle();
    CloseDetail();
    ShopConfirmPanel::ClosePanel();
}

void ShopConfirmPanelHeroPackage::SaveToggle() {
    if (!m_Product) return;
    // Ticked at 23:50, the offer rests for ten minutes. Unticked, the expiry is the earliest
    // possible date, which has long passed.
    Save().SetExpireTime(m_Product->productID,
                         dontShowTodayToggle->IsOn() ? DateTime::Today().AddDays(1) : DateTime::MinValue());
    // Kept with the wallet, so that a restart does not bring the offer back the same day.
    Save().SaveCore();
}

void ShopConfirmPanelHeroPackage::OpenDetail() {
    detailObj->SetActive(true);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &ShopConfirmPanelHeroPackage::CloseDetail});
    ApplicationManager::Instance().SetBackKeyEvent({this, &ShopConfirmPanelHeroPackage::CloseDetail});
}

void ShopConfirmPanelHeroPackage::CloseDetail() {
    // ClosePanel calls this whether or not the detail is open, so a closed one is left alone.
    if (!detailObj->IsActive()) return;
    detailObj->SetActive(false);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &ShopConfirmPanelHeroPackage::CloseDetail});
}
