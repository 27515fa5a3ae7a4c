#include "game/shop/screen/ShopLoader.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/ads/OfferwallManager.h"
#include "game/app/GameBase.h"
#include "game/city/hq/HQUIEffectManager.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TimeManager.h"
#include "game/shop/Shop.h"
#include "game/shop/items/ShopProductCardPack.h"
#include "game/shop/items/ShopProductCardPackFree.h"
#include "game/shop/items/ShopProductCardPackToday.h"
#include "game/shop/items/ShopProductPackage.h"
#include "game/shop/items/ShopProductRodad.h"
#include "game/shop/panels/CardPackProbabilityTable.h"
#include "game/shop/panels/ShopAdsConfirmPanel.h"
#include "game/shop/panels/ShopConfirmPanel.h"
#include "game/shop/panels/ShopConfirmPanelPackage.h"
#include "game/shop/panels/ShopConfirmPanelToday.h"
#include "game/shop/panels/ShopGainCardPanel.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(ShopLoader)

namespace {
constexpr int k_ScrollFrames = 30;
/// Room left above a target that the view scrolls to.
constexpr float k_ScrollMargin = 40;
constexpr double k_TapGuardSeconds = 0.4;

/// A product of the fixed packs; none when the tables lack it.
const ShopData* FixedProduct(std::string_view productID) {
    return GameData::Instance().shopProducts.GetOrDefault(productID).get();
}
}  // namespace

void ShopLoader::OnCreated() {
    GameBase::Instance().AddStartGameDoneCallback({this, &ShopLoader::Init});
    Events().onChangeMoonstone.Add(this, &ShopLoader::UpdateUI);
    Events().onOfferwallBalance.Add(this, &ShopLoader::UpdateOfferwallUI);
    Events().onOfferwallSpend.Add(this, &ShopLoader::OfferwallRewardCallback);
}

void ShopLoader::Init() {
    if (std::exchange(m_Initialized, true)) return;
    UpdateUI();
    const GameData& data = GameData::Instance();
    for (const auto& [id, product] : data.shopProducts) {
        if (product->category != MetaData::k_Shop_Category_CardPackRodad) continue;
        const Ref<ShopProductCardPack> item =
            Instantiate(cardPackPrefab, cardPackRodadListTransform.Get())->Get<ShopProductCardPack>();
        item->Object().SetName(id);
        item->Init(*product, {this, [this](const ShopData& row) {
                                  cardPackConfirmPanel->Init(row, {this, &ShopLoader::OnPurchase},
                                                             {this, &ShopLoader::ShowProbabilityTable}, {});
                              }});
    }
    if (const ShopData* free = FixedProduct(MetaData::k_Shop_ProductID_CardPack_Supply)) {
        freeItem->Init(*free, {this, [this](const ShopData& row) {
                                   cardPackAdsConfirmPanel->Init(row, {this, &ShopLoader::OnFreeCardPurchase},
                                                                 {this, &ShopLoader::ShowProbabilityTable});
                               }});
    }
    if (const ShopData* today = FixedProduct(MetaData::k_Shop_ProductID_CardPack_Today)) {
        todayItem->Init(*today, {this, [this](const ShopData& row) {
                                     todayConfirmPanel->Init(row, {this, &ShopLoader::OnPurchase}, {}, {});
                                 }});
    }
    if (const ShopData* moonstone = FixedProduct(MetaData::k_Shop_ProductID_CardPack_Moonstone)) {
        moonstoneItem->Init(*moonstone, {this, [this](const ShopData& row) {
                                             cardPackConfirmPanel->Init(row, {this, &ShopLoader::OnPurchase},
                                                                        {this, &ShopLoader::ShowProbabilityTable}, {});
                                         }});
    }
    BuildGifts();
    ScrollToTarget();
    FreeShop->onClick.Add(this, [] { OfferwallManager::Instance().ShowOfferwall(OfferwallPlacement::offerwall_Shop); });
    GetFreeReward->onClick.Add(this, [this] { OfferwallRewardCallback("offerwall"); });
}

void ShopLoader::OnEnabled() {
    ClosePanels();
    if (m_Initialized) BuildGifts();
    if (!std::exchange(m_HoldsPause, true)) TimeManager::Instance().PauseAll();
    scrollRect->ScrollToStart();
    if (m_Initialized) ScrollToTarget();
    Events().onRequestAD.Raise(AdsType::AutoClick);
    OfferwallManager::RequestPlacement(OfferwallPlacement::Shop_Enter);
    UpdateOfferwallUI();
}

void ShopLoader::OnDisabled() {
    if (std::exchange(m_HoldsPause, false) && TimeManager::hasInstance()) TimeManager::Instance().ResumeAll();
}

void ShopLoader::ClosePanels() {
    tapGuard->SetActive(false);
    cardPackConfirmPanel->SetActive(false);
    rodadConfirmPanel->SetActive(false);
    packageConfirmPanel->SetActive(false);
    cardPackAdsConfirmPanel->ClosePanel();
    todayConfirmPanel->SetActive(false);
    autoClickConfirmPanel->SetActive(false);
}

void ShopLoader::UpdateUI() {
    if (Save().isLoaded()) moonstoneText->SetText(Format("{0:N0}", Save().moonstone()));
}

void ShopLoader::BuildGifts() {
    if (std::exchange(m_AreGiftsBuilt, true)) return;
    std::vector<const ShopData*> gifts;
    for (const auto& [id, product] : GameData::Instance().shopProducts)
        if (product->costType == MetaData::k_IAP) gifts.push_back(product.get());
    std::ranges::sort(gifts, [](const ShopData* a, const ShopData* b) {
        return std::tie(a->displayOrder, a->productID) < std::tie(b->displayOrder, b->productID);
    });
    for (const ShopData* product : gifts) {
        if (product->category == MetaData::k_Shop_Category_Rodad) {
            const Ref<ShopProductRodad> item =
                Instantiate(rodadProductPrefab, rodadProductListTransform.Get())->Get<ShopProductRodad>();
            item->Object().SetName(product->productID);
            item->Init(*product, ToGameText(product->nameTextID), {this, [this](const ShopData& row) {
                                                                       rodadConfirmPanel->Init(
                                                                           row, ShopProductRodad::GiftText(row), {});
                                                                   }});
        } else if (product->category == MetaData::k_Shop_Category_Package) {
            const Ref<ShopProductPackage> item =
                Instantiate(packagePrefab, packageListTransform.Get())->Get<ShopProductPackage>();
            item->Object().SetName(product->productID);
            item->Init(*product, ToGameText("Shop_Gift"), {this, [this](const ShopData& row) {
                                                               packageConfirmPanel->Init(
                                                                   row, ShopProductRodad::GiftText(row),
                                                                   {this, &ShopLoader::ShowProbabilityTable});
                                                           }});
        }
        // TODO: offer the top banners, the skill card package and the hero packages, once their panels exist.
    }
}

void ShopLoader::ScrollToTarget() {
    m_ScrollCoro.Stop();
    if (s_ScrollToRodad) {
        m_ScrollCoro = StartRoutine(ScrollCoro(rodadProductListTransform->Parent(), true));
    } else if (s_ScrollToAutoClick) {
        m_ScrollCoro = StartRoutine(ScrollCoro(autoClickListTransform, false));
    }
}

Routine ShopLoader::ScrollCoro(Ref<SceneObject> target, bool toRodad) {
    for (int frame = 0; frame < k_ScrollFrames; ++frame) {
        if (frame > 0) co_await NextFrame();
        Widget& content = *Widget::Of(scrollRect->Object().Child(0));
        const float travel = content.Size().y - Widget::Of(scrollRect->Object())->Size().y;
        // A list no taller than its view has nowhere to go but its top.
        float goal = 0;
        if (travel > 0) {
            const float below = content.ScreenRect().max.y - Widget::Of(*target)->ScreenRect().max.y;
            goal = std::clamp((below - k_ScrollMargin) / travel, 0.0f, 1.0f);
        }
        const float now = scrollRect->NormalizedPosition();
        scrollRect->SetNormalizedPosition(now + (goal - now) * 0.5f);
    }
    (toRodad ? s_ScrollToRodad : s_ScrollToAutoClick) = false;
}

void ShopLoader::OnPurchase(const ShopData& product) {
    Shop::Pay(product,
              {this,
               [this, &product] {
                   Shop::GiveReward(product);
                   if (product.rewardType != MetaData::k_Shop_RewardType_Today) return;
                   if (const auto card = Save().GetKaijuCard(Save().shop().today.cardId))
                       gainCardPanel->Init(*card, {});
               }},
              {this, [](const std::string&) {
                   GlobalUI::Instance().HideCommonLoadingUI();
                   GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_Error));
               }});
}

void ShopLoader::OnFreeCardPurchase(const ShopData& product) {
    // The pack is granted at the network time that the payment read, so that no second request can fail between.
    Shop::PayTime(product,
                  {this,
                   [&product](DateTime now) {
                       Save().shop().free.SetLastPurchaseTime(now);
                       Shop::GiveReward(product);
                       Shop::SaveShop();
                   }},
                  {this, [] {
                       GlobalUI::Instance().HideCommonLoadingUI();
                       GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_Error));
                   }});
}

void ShopLoader::HoldTaps() {
    tapGuard->SetActive(true);
    CancelCalls("HoldTaps");
    CallAfter(k_TapGuardSeconds, {this, [this] { tapGuard->SetActive(false); }}, "HoldTaps");
}

void ShopLoader::UpdateOfferwallUI() {
    if (!Save().isLoaded()) return;
    const int balance = Save().balance();
    GetFreeReward->SetInteractable(balance > 0);
    RewardCnt->SetText(std::to_string(balance));
}

void ShopLoader::OfferwallRewardCallback(std::string rewardType) {
    // Both shops hear the same event; the one on screen answers it.
    if (!Object().IsActiveInHierarchy()) return;
    GlobalUI::Instance().popup()->OpenOfferwallBalanceNotice(std::move(rewardType), [](int64_t amount) {
        if (HQUIEffectManager::hasInstance()) HQUIEffectManager::Instance().StartRodadAbsorb({}, amount);
    });
}

void ShopLoader::ShowProbabilityTable(const ShopData& product) {
    if (!product.cardPackID.empty()) probabilityTable->Init(product);
}
