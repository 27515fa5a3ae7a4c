#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/DateTime.h"

class AutoClickBonus;
class Button;
class ShopConfirmPanel;
class Slider;
class Text;
struct ShopData;

/// An auto-click good: paid in premium currency for a fixed time, or by an ad for the day's level's time. It grants
/// the run itself, since the shop's rules give nothing for it. A run that is bought replaces the one that runs.
class ShopProductAutoClick : public Component {
public:
    static constexpr float k_BonusSeconds = 180;

    std::string productID;
    Ref<Text> rewardTimeText;
    Ref<Text> levelText;
    Ref<Slider> progress;
    Ref<Text> progressText;
    Ref<Text> nextLevelRewardTimeText;
    Ref<Text> buttonText;
    Ref<Button> button;
    Ref<AutoClickBonus> autoClickBonus;
    /// Set by the shop that holds the item.
    Ref<ShopConfirmPanel> autoClickConfirmPanel;

    void Init();
    void UpdateUI();
    void OnClick();
    static std::string FromSecToString(float seconds);

    COMPONENT(ShopProductAutoClick, Component, FIELDS(productID, buttonText, button),
              OPTIONAL(autoClickConfirmPanel, rewardTimeText, levelText, progress, progressText,
                       nextLevelRewardTimeText, autoClickBonus),
              ACTIONS(OnClick, UpdateUI))

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    bool isPaid() const;
    void Purchase(const ShopData& product);
    void Grant(DateTime now);

    const ShopData* m_Data = nullptr;
};
