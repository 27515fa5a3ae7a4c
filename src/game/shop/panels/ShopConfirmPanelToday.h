#pragma once

#include "game/shop/panels/ShopConfirmPanel.h"

class CardUI;

/// The question before the day's card: the card with its skill, its price, how many are left today and until when.
class ShopConfirmPanelToday : public ShopConfirmPanel {
public:
    Ref<CardUI> cardUI;
    Ref<Text> remainCountText;
    Ref<Text> remainTimeText;
    Ref<Text> cardSkillText;
    Ref<Image> cardBuffTargetImage1, cardBuffTargetImage2;
    Ref<Text> cardNameText;
    Ref<SceneObject> cardSkillLayoutGroup;

    void Init(const ShopData& product, Handler<const ShopData&> onPurchase, Handler<const ShopData&> onClickInfoButton,
              const std::string& costText) override;
    void OnClick() override;
    void UpdateCountText();
    void UpdateCardText();
    void SetCardNameText();
    void UpdateTimeText();

    COMPONENT(ShopConfirmPanelToday, ShopConfirmPanel,
              FIELDS(cardUI, remainCountText, remainTimeText, cardSkillText, cardBuffTargetImage1, cardBuffTargetImage2,
                     cardNameText, cardSkillLayoutGroup),
              ACTIONS(UpdateTimeText))

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
