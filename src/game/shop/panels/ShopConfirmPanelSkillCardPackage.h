#pragma once

#include "game/shop/panels/ShopConfirmPanel.h"

class CardUI;

/// The question before the skill card package: the card it holds, what else comes with it and how many are left.
class ShopConfirmPanelSkillCardPackage : public ShopConfirmPanel {
public:
    Ref<CardUI> cardUI;
    Ref<Text> remainCountText;

    void Init(const ShopData& product, Handler<const ShopData&> onPurchase, Handler<const ShopData&> onClickInfoButton,
              const std::string& costText) override;
    void OnClick() override;
    /// What is left of a limited product, lifetime or monthly; 0 for one without a limit.
    static int GetRemainCount(const ShopData& product);

    COMPONENT(ShopConfirmPanelSkillCardPackage, ShopConfirmPanel, FIELDS(cardUI, remainCountText))

protected:
    void OnEnabled() override;
};
