#pragma once

#include "game/shop/panels/ShopConfirmPanel.h"

/// The question before a package or a premium-currency gift. Its button pays at once; the goods are granted with
/// the payment, and the bonus currency's flight to the counter only shows them.
class ShopConfirmPanelPackage : public ShopConfirmPanel {
public:
    Ref<Image> packageRodadImage;

    using ShopConfirmPanel::Init;
    void Init(const ShopData& product, const std::string& cost, Handler<const ShopData&> onClickInfoButton);
    void OnClick() override;
    void StartRodadAbsorbEffect(Callback callback);

    COMPONENT(ShopConfirmPanelPackage, ShopConfirmPanel, OPTIONAL(packageRodadImage))

protected:
    void OnEnabled() override;

private:
    void OnPaid();
};
