#pragma once

#include "game/shop/panels/ShopConfirmPanel.h"

class Toggle;

/// The offer of a hero with its bundle: how many are left, what the hero does, and a way to be left alone until
/// tomorrow. The hero arrives in its own popup, after which the shop is told.
class ShopConfirmPanelHeroPackage : public ShopConfirmPanel {
public:
    Ref<Text> remainCountText;
    Ref<Toggle> dontShowTodayToggle;
    Ref<Button> detailButton;
    Ref<SceneObject> detailObj;

    void Init(const ShopData& product, Handler<const ShopData&> onPurchase, Handler<const ShopData&> onClickInfoButton,
              const std::string& costText) override;
    void OnClick() override;
    void ClosePanel() override;
    /// Ticked, the offer waits for the next local midnight; unticked, it may come again at once.
    void SaveToggle();
    void OpenDetail();
    void CloseDetail();

    COMPONENT(ShopConfirmPanelHeroPackage, ShopConfirmPanel,
              FIELDS(remainCountText, dontShowTodayToggle, detailButton, detailObj), ACTIONS(OpenDetail, CloseDetail))

protected:
    void OnCreated() override;
    void OnEnabled() override;
};
