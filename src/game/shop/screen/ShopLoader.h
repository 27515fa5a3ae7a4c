#pragma once

#include <string>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

class CardPackProbabilityTable;
class Button;
class ScrollView;
class ShopAdsConfirmPanel;
class ShopConfirmPanel;
class ShopConfirmPanelPackage;
class ShopConfirmPanelToday;
class ShopGainCardPanel;
class ShopProductCardPack;
class ShopProductCardPackFree;
class ShopProductCardPackToday;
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
    Ref<ShopGainCardPanel> gainCardPanel;
    Ref<CardPackProbabilityTable> probabilityTable;
    Ref<Button> FreeShop;
    Ref<Button> GetFreeReward;
    Ref<Text> RewardCnt;
    /// Over the list for a moment after a purchase, so that the rest of a double tap reaches nothing behind.
    Ref<SceneObject> tapGuard;

    static void SetScrollToRodad() { s_ScrollToRodad = true; }
    static void SetScrollToAutoClick() { s_ScrollToAutoClick = true; }

    void Init();
    void UpdateUI();
    void OnPurchase(const ShopData& product);
    void OnFreeCardPurchase(const ShopData& product);
    void ShowProbabilityTable(const ShopData& product);
    void HoldTaps();
    /// The free-gems button is on while the missions outside the game have left a balance, and shows it.
    void UpdateOfferwallUI();
    /// Offers the balance; its ok pays what is left of it by then.
    void OfferwallRewardCallback(std::string rewardType);

    COMPONENT(ShopLoader, Component,
              FIELDS(cardPackRodadListTransform, rodadProductListTransform, packageListTransform,
                     autoClickListTransform, cardPackPrefab, rodadProductPrefab, packagePrefab, freeItem, todayItem,
                     moonstoneItem, moonstoneText, scrollRect, cardPackConfirmPanel, rodadConfirmPanel,
                     packageConfirmPanel, cardPackAdsConfirmPanel, todayConfirmPanel, autoClickConfirmPanel,
                     gainCardPanel, probabilityTable, tapGuard, FreeShop, GetFreeReward, RewardCnt))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BuildGifts();
    void ClosePanels();
    void ScrollToTarget();
    Routine ScrollCoro(Ref<SceneObject> target, bool toRodad);

    static inline bool s_ScrollToRodad = false;
    static inline bool s_ScrollToAutoClick = false;

    bool m_Initialized = false;
    bool m_AreGiftsBuilt = false;
    bool m_HoldsPause = false;
    RoutineHandle m_ScrollCoro;
};
