#pragma once

#include "engine/core/Math.h"
#include "game/ui/BasePopup.h"

class Text;

/// The trip: what it pays and what it was earned by, and the choice of a normal trip or a boosted one for premium
/// currency, each asked once more on the confirm panel inside the popup.
class TimeTravelPopup : public BasePopup {
public:
    Ref<Text> timeShardRewardText;
    Ref<Text> stageCountText;
    Ref<Text> torvanaxCountText;
    Ref<Text> bossCountText;
    Ref<Text> costText;
    Ref<Text> rewardMultiplyText;
    Ref<Button> normalButton;
    Ref<Button> boostButton;
    Ref<SceneObject> confirmPanel;
    Ref<Text> confirmPanelTimeshardCount;
    Ref<Button> confirmPanelOkButton;
    Ref<SceneObject> confirmPanelOkButtonText;
    Ref<SceneObject> confirmPanelCost;
    Ref<Text> confirmPanelCostText;
    Color normalColor{1, 1, 1, 1};
    Color notEnoughColor{1, 0, 0, 1};

    void Init(const PopupInfo& popupInfo) override;
    void OnClickNormal();
    void OnClickBoost();
    void OnClickConfirmOk();
    void HideConfirmPanel();

    COMPONENT(TimeTravelPopup, BasePopup,
              FIELDS(timeShardRewardText, stageCountText, torvanaxCountText, bossCountText, costText,
                     rewardMultiplyText, normalButton, boostButton, confirmPanel, confirmPanelTimeshardCount,
                     confirmPanelOkButton, confirmPanelOkButtonText, confirmPanelCost, confirmPanelCostText,
                     normalColor, notEnoughColor),
              ACTIONS(OnClickNormal, OnClickBoost, OnClickConfirmOk, HideConfirmPanel))

protected:
    void OnCreated() override;

private:
    void ShowNotEnoughRodad();
    void GoToShop();

    Callback onClickConfirmOk;
};
