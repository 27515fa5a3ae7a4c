/*
 * Builds the shop's items from the product table once, then refreshes what can change each time
 * the shop is enabled. Init waits for the game's start, and OnEnabled may come before or after it,
 * so flags mark what is already built. An item's tap opens a confirm panel with its row; card
 * packs then go through OnPurchase or OnFreeCardPurchase, which grant the reward once the payment
 * succeeds. The banners and bundles look up their limits again after a purchase or on opening.
 * Scroll requests are static, so they can be made before a shop is on screen.
 */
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
#include "game/platform/Zib.h"
#include "game/shop/Shop.h"
#include "game/shop/items/ShopProductCardPack.h"
#include "game/shop/items/ShopProductCardPackFree.h"
#include "game/shop/items/ShopProductCardPackToday.h"
#include "game/shop/items/ShopProductMonthlyLimitedBanner.h"
#include "game/shop/items/ShopProductPackage.h"
#include "game/shop/items/ShopProductRodad.h"
#include "game/shop/panels/CardPackProbabilityTable.h"
#include "game/shop/panels/ShopAdsConfirmPanel.h"
#include "game/shop/panels/ShopConfirmPanel.h"
#include "game/shop/panels/ShopConfirmPanelHeroPackage.h"
#include "game/shop/panels/ShopConfirmPanelPackage.h"
#include "game/shop/panels/ShopConfirmPanelSkillCardPackage.h"
#include "game/shop/panels/ShopConfirmPanelToday.h"
#include "game/shop/panels/ShopGainCardPanel.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalPopup.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/layout/ScrollRectHorizontalSnap.h"

DEFINE_COMPONENT(ShopLoader)

namespace {
constexpr int k_ScrollFrames = 30;
/// Room left above a target that the view scrolls to.
constexpr float k_ScrollMargin = 40;
constexpr double k_TapGuardSeconds = 0.4;

/// Whether the device's day falls within a row's days of sale. A day left empty sets no bound; one that cannot be
/// read keeps the good off sale.
bool IsOnSaleToday(const ShopData& product) {
    // Both bounds are part of the sale: only a day before the start or after the end is turned
    // away, so a good whose start and end are the same day sells for that one day.
    const DateTime today = DateTime::Today();
    if (!product.dateLimitStart.empty()) {
        const auto start = DateTime::ParseCompactDate(product.dateLimitStart);
        if (!start || today < *start) return false;
    }
    if (!product.dateLimitEnd.empty()) {
        const auto end = DateTime::ParseCompactDate(product.dateLimitEnd);
        if (!end || today > *end) return false;
    }
    return true;
}

/// The first row of a category in the sheet's order; none when there is none.
const ShopData* FirstOf(std::string_view category) {
    // The pointer is not owned; it holds as long as the table keeps the row.
    for (const auto& [id, product] : GameData::Instance().shopProducts)
        if (product->category == category) return product.get();
    return nullptr;
}

/// The notice after a bundle: what it was named by, then the Rodad and what else it held.
void ShowPackageNotice(const std::string& name, const ShopData& product, const std::string& extra) {
    GlobalUI::Instance().ShowCommonNoticePopup(
        ToGameText(MetaData::k_TextID_Shop_PaymentSucceed),
        FormatGameText("Shop_Package_Notice", name, ToGameText(MetaData::k_Rodad), product.rodadBonusReward, extra),
        ToGameText(MetaData::k_TextID_Ok));
}

std::string PowderLine(const ShopData& product) {
    return FormatGameText("Shop_Package_Amount", ToGameText(MetaData::k_Powder), product.powderReward);
}

/// A product of the fixed packs; none when the tables lack it.
const ShopData* FixedProduct(std::string_view productID) {
    return GameData::Instance().shopProducts.GetOrDefault(productID).get();
}
}  // namespace

void ShopLoader::OnCreated() {
    // Init reads the save and the tables, so it waits until the game has started. The listeners
    // below stay on while the shop is hidden, which is why their handlers check for a loaded save
    // or for being on screen.
    GameBase::Instance().AddStartGameDoneCallback({this, &ShopLoader::Init});
    Events().onChangeMoonstone.Add(this, &ShopLoader::UpdateUI);
    Events().onOfferwallBalance.Add(this, &ShopLoader::UpdateOfferwallUI);
    Events().onOfferwallSpend.Add(this, &ShopLoader::OfferwallRewardCallback);
    topBannerLeftButton->onClick.Add(this, [this] { bannerSnap->SnapPrev(); });
    topBannerRightButton->onClick.Add(this, [this] { bannerSnap->SnapNext(); });
}

void ShopLoader::Init() {
    // A second run would add another set of card packs and a second handler to each button.
    if (std::exchange(m_Initialized, true)) return;
    UpdateUI();
    const GameData& data = GameData::Instance();
    for (const auto& [id, product] : data.shopProducts) {
        if (product->category == MetaData::k_Shop_Category_CardPackRodad) CreateCardPackProduct(*product);
    }
    // Each fixed pack has its item in the layout already; when the table lacks the row, that item
    // is simply not set up.
    if (const ShopData* free = FixedProduct(MetaData::k_Shop_ProductID_CardPack_Supply)) {
        // The free pack is paid with time, so it has a confirm panel and a purchase handler of its
        // own.
        freeItem->Init(*free, {this, [this](const ShopData& row) {
                                   cardPackAdsConfirmPanel->Init(row, {this, &ShopLoader::OnFreeCardPurchase},
                                                                 {this, &ShopLoader::ShowProbabilityTable});
                               }});
    }
    if (const ShopData* today = FixedProduct(MetaData::k_Shop_ProductID_CardPack_Today)) {
        // No info handler and no cost text: the day's panel reads its price from the save.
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
    skillCardPackageBanner->onClick.Add(this, &ShopLoader::OnClickSkillCardPackage);
    // Comes before the two updates, which need to know how many banner slots are filled and
    // whether the skill card package was found.
    BuildGifts();
    UpdateTopBanner();
    UpdateSkillCardPack();
    // Last, since the steps above change the heights that the target's place depends on.
    ScrollToTarget();
    FreeShop->onClick.Add(this, [] { OfferwallManager::Instance().ShowOfferwall(OfferwallPlacement::offerwall_Shop); });
    GetFreeReward->onClick.Add(this, [this] { OfferwallRewardCallback("offerwall"); });
}

void ShopLoader::OnEnabled() {
    // Whatever was left open on the last visit is shut before anything new can open.
    ClosePanels();
    if (m_Initialized) BuildGifts();
    // The flag pairs one PauseAll with one ResumeAll, so enabling twice does not leave a pause
    // that nobody lifts.
    if (!std::exchange(m_HoldsPause, true)) TimeManager::Instance().PauseAll();
    // The list goes back to its start first; a pending scroll request then moves it on from there.
    scrollRect->ScrollToStart();
    if (m_Initialized) {
        UpdateTopBanner();
        UpdateSkillCardPack();
        ScrollToTarget();
    }
    Events().onRequestAD.Raise(AdsType::AutoClick);
    OfferwallManager::RequestPlacement(OfferwallPlacement::Shop_Enter);
    // On the next frame, so that the offer's back key comes above the one of the page that is opening it. Not during a
    // lesson, which points at the page under it; the offer waits for the next visit.
    CallAfter(0,
              {this,
               [this] {
                   // Read when the delayed call runs and not when it is made, so a lesson that
                   // starts in between still holds the offer back.
                   if (!m_AreGiftsBuilt || !offersHeroPackages || TutorialManager::Instance().isRunning()) return;
                   // Both may be asked for, but the country check in OpenHeroPackage lets at most
                   // one of them open.
                   if (heroPackageProductLoaded) ShowHeroPackage();
                   if (japanHeroPackageProductLoaded) ShowJapanHeroPackage();
               }},
              "ShowHeroPackage");
    UpdateOfferwallUI();
}

void ShopLoader::OnDisabled() {
    // A shop closed before the next frame must not open the hero's offer after all.
    CancelCalls("ShowHeroPackage");
    // Resumes only a pause that this shop took, and leaves the TimeManager alone once it is gone.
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
    // Closed as panels, so that no back-key handler of theirs outlives them.
    for (ShopConfirmPanel* panel :
         std::initializer_list<ShopConfirmPanel*>{limitedConfirmPanel.Get(), skillCardPackConfirmPanel.Get(),
                                                  heroPackageConfirmPanel.Get(), japanHeroPackageConfirmPanel.Get()}) {
        // The qualified name runs the base's ClosePanel even for a panel that overrides it.
        panel->ShopConfirmPanel::ClosePanel();
    }
}

void ShopLoader::UpdateUI() {
    // The moonstone event can arrive before the save is loaded; the counter then waits for Init to
    // fill it.
    if (Save().isLoaded()) moonstoneText->SetText(Format("{0:N0}", Save().moonstone()));
}

void ShopLoader::BuildGifts() {
    // Runs once for the life of the shop: a second pass would double the lists and use up further
    // banner slots.
    if (std::exchange(m_AreGiftsBuilt, true)) return;
    std::vector<const ShopData*> gifts;
    for (const auto& [id, product] : GameData::Instance().shopProducts)
        if (product->costType == MetaData::k_IAP) gifts.push_back(product.get());
    // Products of equal display order fall back to their ID, so the order is always settled: (2,
    // b), (1, z), (2, a) becomes z, a, b. Banner slots are filled in this order too.
    std::ranges::sort(gifts, [](const ShopData* a, const ShopData* b) {
        return std::tie(a->displayOrder, a->productID) < std::tie(b->displayOrder, b->productID);
    });
    // A row whose category matches no branch gets no item. The skill card and hero bundles only
    // set a flag here, as their banner and panels are already in the layout.
    for (const ShopData* product : gifts) {
        if (product->category == MetaData::k_Shop_Category_Rodad) {
            CreateRodadProduct(*product);
        } else if (product->category == MetaData::k_Shop_Category_Package) {
            CreatePackageProduct(*product);
        } else if (product->category == MetaData::k_Shop_Category_TopBanner) {
            CreateTopBannerProduct(*product);
        } else if (product->category == MetaData::k_Shop_Category_SkillPackage) {
            skillCardPackProductLoaded = true;
            UpdateSkillCardPack();
        } else if (product->category == MetaData::k_Shop_Category_HeroPackage) {
            // Offered as the screen opens, which follows.
            heroPackageProductLoaded = true;
        } else if (product->category == MetaData::k_Shop_Category_JapanHeroPackage) {
            japanHeroPackageProductLoaded = true;
        }
    }
}

void ShopLoader::CreateCardPackProduct(const ShopData& product) {
    const Ref<ShopProductCardPack> item =
        Instantiate(cardPackPrefab, cardPackRodadListTransform.Get())->Get<ShopProductCardPack>();
    item->Object().SetName(product.productID);
    // All packs share one confirm panel, which is filled anew with the row that the tapped item
    // hands back.
    item->Init(product, {this, [this](const ShopData& row) {
                             cardPackConfirmPanel->Init(row, {this, &ShopLoader::OnPurchase},
                                                        {this, &ShopLoader::ShowProbabilityTable}, {});
                         }});
}

void ShopLoader::CreateRodadProduct(const ShopData& product) {
    const Ref<ShopProductRodad> item =
        Instantiate(rodadProductPrefab, rodadProductListTransform.Get())->Get<ShopProductRodad>();
    item->Object().SetName(product.productID);
    // The gift text is worked out at the tap, from the row itself, and the empty handler means
    // that this panel has no info button action.
    item->Init(
        product, ToGameText(product.nameTextID),
        {this, [this](const ShopData& row) { rodadConfirmPanel->Init(row, ShopProductRodad::GiftText(row), {}); }});
}

void ShopLoader::CreatePackageProduct(const ShopData& product) {
    const Ref<ShopProductPackage> item =
        Instantiate(packagePrefab, packageListTransform.Get())->Get<ShopProductPackage>();
    item->Object().SetName(product.productID);
    // The info button leads to the probability table, which stays shut for a bundle without a card
    // pack.
    item->Init(product, ToGameText("Shop_Gift"), {this, [this](const ShopData& row) {
                                                      packageConfirmPanel->Init(
                                                          row, ShopProductRodad::GiftText(row),
                                                          {this, &ShopLoader::ShowProbabilityTable});
                                                  }});
}

void ShopLoader::CreateTopBannerProduct(const ShopData& product) {
    // The layout has a fixed number of slots. With three slots and four rows the fourth is dropped
    // and the count stays at 3.
    if (topBannerProductLoadedCount >= static_cast<int>(topBanners.size())) return;
    // The count doubles as the index of the next free slot, so it is read first and raised after.
    ShopProductMonthlyLimitedBanner& slot = *topBanners[static_cast<size_t>(topBannerProductLoadedCount++)];
    slot.Object().SetName(product.productID);
    slot.SetActive(true);
    slot.Init(product, {this, [this](const ShopData& row) {
                            // Calls the base's four-argument Init by name, which takes a purchase
                            // handler; here that handler refreshes the banner, so that a product
                            // bought up to its limit drops out.
                            limitedConfirmPanel->ShopConfirmPanel::Init(
                                row, {this, [this](const ShopData&) { UpdateTopBanner(); }}, {},
                                ShopProductRodad::GiftText(row));
                        }});
    UpdateTopBanner();
}

void ShopLoader::UpdateTopBanner() {
    // Without such a row in the table the banner's area is hidden, and nothing below needs to run.
    if (!FirstOf(MetaData::k_Shop_Category_TopBanner)) return topBannerObject->SetActive(false);
    int onSale = 0;
    for (const auto& [id, product] : GameData::Instance().shopProducts)
        if (product->category == MetaData::k_Shop_Category_TopBanner && Save().shop().CanPurchase(id)) ++onSale;
    // Hidden when all are bought up, and also while no slot has been filled, as is the case before
    // BuildGifts.
    if (onSale == 0 || topBannerProductLoadedCount == 0) return topBannerObject->SetActive(false);
    // A single banner has nowhere to turn to, so it gets no arrows and, below, no scrolling.
    topBannerLeftButton->SetActive(onSale > 1);
    topBannerRightButton->SetActive(onSale > 1);
    // The order counts: the slots settle what they show, the layout is rebuilt around them, the
    // view returns to its start, and the snap is set up last on the finished row.
    for (const Ref<ShopProductMonthlyLimitedBanner>& slot : topBanners) slot->UpdateUI();
    topBannerObject->SetActive(true);
    Widget::Of(bannerScrollRect->Object())->RebuildLayout();
    bannerScrollRect->ScrollToStart();
    bannerScrollRect->SetEnabled(onSale > 1);
    bannerSnap->Init();
}

void ShopLoader::UpdateSkillCardPack() {
    const ShopData* product = FirstOf(MetaData::k_Shop_Category_SkillPackage);
    // Needs a row, purchases left under its limit, the flag from BuildGifts and a day within its
    // sale. Only the first row of the category is looked at, so a second one does not step in when
    // the first is used up.
    const bool isOffered = product && Save().shop().CanPurchase(product->productID) && skillCardPackProductLoaded &&
                           IsOnSaleToday(*product);
    isOffered ? EnableSkillCardPackage() : DisableKSkillCardPackage();
}

void ShopLoader::EnableSkillCardPackage() {
    skillCardPackageBanner->SetActive(true);
    // The area's height is set by hand, 620 against 400 unless the layout says otherwise, and the
    // list is rebuilt so that what lies below moves with it.
    Widget::Of(*shopPackageTransform)->SetHeight(shopPackageHeightExtended);
    Widget::Of(*shopListTransform)->RebuildLayout();
}

void ShopLoader::DisableKSkillCardPackage() {
    skillCardPackageBanner->SetActive(false);
    // Gives the banner's room back; without the rebuild the list would keep its old arrangement.
    Widget::Of(*shopPackageTransform)->SetHeight(shopPackageHeightNormal);
    Widget::Of(*shopListTransform)->RebuildLayout();
}

void ShopLoader::OnClickSkillCardPackage() {
    // Looked up at the tap, since the button carries no row of its own.
    const ShopData* product = FirstOf(MetaData::k_Shop_Category_SkillPackage);
    if (!product) return;
    skillCardPackConfirmPanel->Init(
        *product,
        {this,
         [this](const ShopData& row) {
             // The purchase may have been the last one allowed, so the banner is checked before
             // anything is shown.
             UpdateSkillCardPack();
             const auto data = GameData::Instance().kaijuCards.GetOrDefault(row.cardRewardID);
             const std::string name = data ? ToGameText(data->nameTextID) : std::string();
             // The name is copied because it is a local that ends with this handler, while the
             // notice may run later, when the card's panel closes. The row is held by reference
             // and must outlive that panel.
             const auto notice = [name, &row] { ShowPackageNotice(name, row, PowderLine(row)); };
             const auto card = row.cardRewardID.empty() ? nullptr : Save().GetKaijuCard(row.cardRewardID);
             // Without the card to show, the notice comes at once.
             if (card) return gainCardPanel->Init(*card, notice);
             notice();
         }},
        {}, ShopProductRodad::GiftText(*product));
}

void ShopLoader::ShowHeroPackage() {
    OpenHeroPackage(MetaData::k_Shop_Category_HeroPackage, *heroPackageConfirmPanel, false);
}

void ShopLoader::ShowJapanHeroPackage() {
    OpenHeroPackage(MetaData::k_Shop_Category_JapanHeroPackage, *japanHeroPackageConfirmPanel, true);
}

void ShopLoader::OpenHeroPackage(std::string_view category, ShopConfirmPanelHeroPackage& panel, bool isJapan) {
    const ShopData* product = FirstOf(category);
    if (!product) return;
    // Each bundle is for one side of the border: with the code JP the Japanese one goes on and the
    // other stops here, and with any other code it is the reverse.
    if ((Zib::Instance().GetCountryLetterCode() == "JP") != isJapan) return;
    if (!Save().IsFinishedTutorial(MetaData::k_TutorialID_FinishHero)) return;
    if (Save().GetHero(product->heroID)) return;
    if (!Save().shop().CanPurchase(product->productID)) return;
    // An expiry time still ahead keeps the offer from opening again until it has passed.
    if (DateTime::Now() < Save().GetExpireTime(product->productID)) return;
    if (!IsOnSaleToday(*product)) return;
    // Captures the flag by value, since the handler runs long after this call has returned.
    const auto onPurchase = [isJapan](const ShopData& row) {
        const auto hero = GameData::Instance().heros.GetOrDefault(row.heroID);
        const std::string name = hero ? ToGameText(hero->nameTextID) : std::string();
        const auto pack = GameData::Instance().cardPacks.GetOrDefault(row.cardPackID);
        // The Japanese bundle names its card pack as the extra, or nothing when the pack is not in
        // the table; the other names its powder.
        ShowPackageNotice(name, row, isJapan ? (pack ? ToGameText(pack->nameTextID) : std::string()) : PowderLine(row));
    };
    // The panel tells what is left of the offer beside the hero's page, so its key only names the gift.
    panel.Init(*product, {this, onPurchase},
               isJapan ? Handler<const ShopData&>{this, &ShopLoader::ShowProbabilityTable} : Handler<const ShopData&>{},
               ToGameText("Shop_Gift"));
}

void ShopLoader::ScrollToTarget() {
    // Two scrolls at once would pull the view towards different goals. If both targets are
    // requested, the Rodad list wins and the other request stays set for a later call.
    m_ScrollCoro.Stop();
    // Each list is reached with its section, so that its heading shows above it.
    if (targetVerticalNormalizedPositionToRodad) {
        m_ScrollCoro = StartRoutine(ScrollCoro(rodadProductListTransform->Parent(), true));
    } else if (targetVerticalNormalizedPositionToAutoClick) {
        m_ScrollCoro = StartRoutine(ScrollCoro(autoClickListTransform->Parent(), false));
    }
}

Routine ShopLoader::ScrollCoro(Ref<SceneObject> target, bool toRodad) {
    for (int frame = 0; frame < k_ScrollFrames; ++frame) {
        // The first step is taken at once and the rest one per frame. The goal is measured again
        // each time, so a layout that settles meanwhile is followed.
        if (frame > 0) co_await NextFrame();
        Widget& content = *Widget::Of(scrollRect->Object().Child(0));
        const float travel = content.Size().y - Widget::Of(scrollRect->Object())->Size().y;
        // A list no taller than its view has nowhere to go but its top.
        float goal = 0;
        if (travel > 0) {
            // How far the target's top lies below the content's top. With 540 below, the margin of
            // 40 and a travel of 1000, the goal is 0.5.
            const float below = content.ScreenRect().max.y - Widget::Of(*target)->ScreenRect().max.y;
            goal = std::clamp((below - k_ScrollMargin) / travel, 0.0f, 1.0f);
        }
        const float now = scrollRect->NormalizedPosition();
        // Covers half of what is left per frame: from 0 to a goal of 0.8 it passes 0.4, 0.6 and
        // 0.7. The request is cleared only after the last frame, so a scroll stopped halfway is
        // still pending for the next ScrollToTarget.
        scrollRect->SetNormalizedPosition(now + (goal - now) * 0.5f);
    }
    (toRodad ? targetVerticalNormalizedPositionToRodad : targetVerticalNormalizedPositionToAutoClick) = false;
}

void ShopLoader::OnPurchase(const ShopData& product) {
    // The product is held by reference until the payment answers, so it has to be a row that lives
    // on, such as one from the tables.
    Shop::Pay(product,
              {this,
               [this, &product] {
                   // The reward comes first, so that the card read below already counts the new
                   // copy; the gain panel steps back from it by one.
                   Shop::GiveReward(product);
                   if (product.rewardType != MetaData::k_Shop_RewardType_Today) return;
                   if (const auto card = Save().GetKaijuCard(Save().shop().today.cardId))
                       gainCardPanel->Init(*card, {});
               }},
              {this, [](const std::string&) {
                   // The error's text is not shown; the player gets the general message once the
                   // loading cover is gone.
                   GlobalUI::Instance().HideCommonLoadingUI();
                   GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_Error));
               }});
}

void ShopLoader::OnFreeCardPurchase(const ShopData& product) {
    // The pack is granted at the network time that the payment read, so that no second request can fail between.
    Shop::PayTime(product,
                  {this,
                   [&product](DateTime now) {
                       // The time of purchase and the reward are both in place before the shop is
                       // saved.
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
    // A new hold replaces the old release: a second call after 0.3 seconds frees the list at 0.7
    // and not at 0.4.
    CancelCalls("HoldTaps");
    CallAfter(k_TapGuardSeconds, {this, [this] { tapGuard->SetActive(false); }}, "HoldTaps");
}

void ShopLoader::UpdateOfferwallUI() {
    if (!Save().isLoaded()) return;
    const int balance = Save().balance();
    // With nothing to collect the button is dead, but the count still shows 0.
    GetFreeReward->SetInteractable(balance > 0);
    RewardCnt->SetText(std::to_string(balance));
}

void ShopLoader::OfferwallRewardCallback(std::string rewardType) {
    // Both shops hear the same event; the one on screen answers it.
    if (!Object().IsActiveInHierarchy()) return;
    // The amount is known only when the popup pays it. The absorb effect needs the headquarters'
    // effect manager, so without one the payment goes by with no effect.
    GlobalUI::Instance().popup()->OpenOfferwallBalanceNotice(std::move(rewardType), [](int64_t amount) {
        if (HQUIEffectManager::hasInstance()) HQUIEffectManager::Instance().StartRodadAbsorb({}, amount);
    });
}

void ShopLoader::ShowProbabilityTable(const ShopData& product) {
    // A row without a card pack has no odds to list, so its info tap does nothing.
    if (!product.cardPackID.empty()) probabilityTable->Init(product);
}
