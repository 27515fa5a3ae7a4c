#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class Button;
class Text;

/// The defeat screen's offer of coins for an advertisement, once a defeat. After several defeats running it leads to
/// the special supply instead.
class SupportingMoneyUI : public Component {
public:
    Ref<Button> button;
    Ref<Text> rewardText;
    Ref<SceneObject> normalMessageBox;
    Ref<SceneObject> specialMessageBox;
    Ref<SceneObject> adIconImage;

    /// How often the defeat screen has come up since a monster last died.
    int defeatCount() const { return m_Count; }
    static int defeatCountForBoost();

    void CalculateReward();
    void OnClick();
    void Receive();
    void ResetCount() { m_Count = 0; }
    void IncreaseCount() { ++m_Count; }

    /// Pays `coin`, flies it to the counter from `position` and withdraws the offer.
    void Pay(NumberSet coin, Vec2 position, std::string_view reason);
    /// Pays the city's amount and records that this defeat has had its support.
    void PayOnce(Vec2 position, std::string_view reason);
    static void ShowAd(Callback onFinished, Callback onAbandoned = {});

    COMPONENT(SupportingMoneyUI, Component,
              FIELDS(button, rewardText, normalMessageBox, specialMessageBox, adIconImage))

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    int m_Count = 0;
};
