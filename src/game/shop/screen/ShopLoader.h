#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

class CardPackProbabilityTable;
class Button;
class ScrollView;
class ShopAdsConfirmPanel;
class ShopConfirmPanel;
class ShopConfirmPanelHeroPackage;
class ShopConfirmPanelPackage;
class ShopConfirmPanelSkillCardPackage;
class ShopConfirmPanelToday;
class ShopGainCardPanel;
class ShopProductCardPack;
class ShopProductCardPackFree;
class ShopProductCardPackToday;
class ShopProductMonthlyLimitedBanner;
class ScrollRectHorizontalSnap;
class Text;
struct ShopData;

/// Lays out the shop: the moonstone counter, the three fixed packs, the packs for premium currency, the auto-click
/// goods, the premium-currency gifts and the packages, and routes what their panels confirm to the shop's rules.
/// While it shows, the battle holds still. The headquarters' tab and the battle's quick shop each have one.
class ShopLoader : public Component {
public:
    Ref<SceneObject> cardPackRodadListTransform;
    Ref<SceneObject> rodadProductListTransform;
    Ref<SceneObject> packageListTransform;
    Ref<SceneObject> autoClickListTransform;
    Asset<Template> cardPackPrefab;
    Asset<Template> rodadProductPrefab;
    Asset<Template> packagePrefab;
    Ref<ShopProductCardPackFree> freeItem;
    Ref<ShopProductCardPackToday> todayItem;
    Ref<ShopProductCardPack> moonstoneItem;
    Ref<Text> moonstoneText;
    Ref<ScrollView> scrollRect;
    Ref<ShopConfirmPanel> cardPackConfirmPanel;
    Ref<ShopConfirmPanelPackage> rodadConfirmPanel;
    Ref<ShopConfirmPanelPackage> packageConfirmPanel;
    Ref<ShopAdsConfirmPanel> cardPackAdsConfirmPanel;
    Ref<ShopConfirmPanelToday> todayConfirmPanel;
    Ref<ShopConfirmPanel> autoClickConfirmPanel;
    Ref<ShopConfirmPanelPackage> limitedConfirmPanel;
    Ref<ShopConfirmPanelSkillCardPackage> skillCardPackConfirmPanel;
    Ref<ShopConfirmPanelHeroPackage> heroPackageConfirmPanel;
    Ref<ShopConfirmPanelHeroPackage> japanHeroPackageConfirmPanel;
    Ref<ShopGainCardPanel> gainCardPanel;
    Ref<CardPackProbabilityTable> probabilityTable;
    Ref<SceneObject> topBannerObject;
    std::vector<Ref<ShopProductMonthlyLimitedBanner>> topBanners;
    Ref<ScrollView> bannerScrollRect;
    Ref<ScrollRectHorizontalSnap> bannerSnap;
    Ref<Button> topBannerLeftButton;
    Ref<Button> topBannerRightButton;
    Ref<Button> skillCardPackageBanner;
    /// The bundles' area, which grows to make room for the skill card package's banner while it shows.
    Ref<SceneObject> shopPackageTransform;
    Ref<SceneObject> shopListTransform;
    float shopPackageHeightNormal = 400;
    float shopPackageHeightExtended = 620;
    /// The hero's bundle offers itself only where the player came to shop, not over a quick top-up in battle.
    bool offersHeroPackages = true;
    Ref<Button> FreeShop;
    Ref<Button> GetFreeReward;
    Ref<Text> RewardCnt;
    /// Over the list for a moment after a purchase, so that the rest of a double tap reaches nothing behind.
    Ref<SceneObject> tapGuard;

    static void SetScrollToRodad() { targetVerticalNormalizedPositionToRodad = true; }
    static void SetScrollToAutoClick() { targetVerticalNormalizedPositionToAutoClick = true; }

    void Init();
    void UpdateUI();
    void OnPurchase(const ShopData& product);
    void OnFreeCardPurchase(const ShopData& product);
    void ShowProbabilityTable(const ShopData& product);
    void HoldTaps();
    void UpdateTopBanner();
    void UpdateSkillCardPack();
    /// Offers the hero's bundle once the hero's lesson is over, while the hero is not owned and some are left.
    void ShowHeroPackage();
    void ShowJapanHeroPackage();
    void OnClickSkillCardPackage();
    void EnableSkillCardPackage();
    void DisableKSkillCardPackage();
    /// The free-gems button is on while the missions outside the game have left a balance, and shows it.
    void UpdateOfferwallUI();
    /// Offers the balance; its ok pays what is left of it by then.
    void OfferwallRewardCallback(std::string rewardType);

    COMPONENT(ShopLoader, Component,
              FIELDS(cardPackRodadListTransform, rodadProductListTransform, packageListTransform,
                     autoClickListTransform, cardPackPrefab, rodadProductPrefab, packagePrefab, freeItem, todayItem,
                     moonstoneItem, moonstoneText, scrollRect, cardPackConfirmPanel, rodadConfirmPanel,
                     packageConfirmPanel, cardPackAdsConfirmPanel, todayConfirmPanel, autoClickConfirmPanel,
                     limitedConfirmPanel, skillCardPackConfirmPanel, heroPackageConfirmPanel,
                     japanHeroPackageConfirmPanel, gainCardPanel, probabilityTable, tapGuard, topBannerObject,
                     topBanners, bannerScrollRect, bannerSnap, topBannerLeftButton, topBannerRightButton,
                     skillCardPackageBanner, shopPackageTransform, shopListTransform, shopPackageHeightNormal,
                     shopPackageHeightExtended, offersHeroPackages, FreeShop, GetFreeReward, RewardCnt),
              ACTIONS(ShowHeroPackage, ShowJapanHeroPackage, OnClickSkillCardPackage))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BuildGifts();
    void ClosePanels();
    void ScrollToTarget();
    void CreateCardPackProduct(const ShopData& product);
    void CreateRodadProduct(const ShopData& product);
    void CreatePackageProduct(const ShopData& product);
    void CreateTopBannerProduct(const ShopData& product);
    /// Whether the first row of a category may be offered today, by its limit and its days of sale.
    static const ShopData* OnSale(std::string_view category);
    void OpenHeroPackage(std::string_view category, ShopConfirmPanelHeroPackage& panel, bool isJapan);
    Routine ScrollCoro(Ref<SceneObject> target, bool toRodad);

    static inline bool targetVerticalNormalizedPositionToRodad = false;
    static inline bool targetVerticalNormalizedPositionToAutoClick = false;

    bool m_Initialized = false;
    bool m_AreGiftsBuilt = false;
    bool m_HoldsPause = false;
    int topBannerProductLoadedCount = 0;
    bool skillCardPackProductLoaded = false;
    bool heroPackageProductLoaded = false;
    bool japanHeroPackageProductLoaded = false;
    RoutineHandle m_ScrollCoro;
};
