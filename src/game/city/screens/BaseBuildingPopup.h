#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/DateTime.h"
#include "game/ui/BasePopup.h"

class BuildingSave;
class Text;

/// Sells one building's levels by ones, and after a quick run of presses by tens and hundreds. Parameter 0 is the
/// building id; without it the popup stays empty.
class BaseBuildingPopup : public BasePopup {
public:
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> productionValueText;
    Ref<Text> timeValueText;
    Ref<Button> heroButton;
    Ref<Button> upgrade1Button;
    Ref<Button> upgrade10Button;
    Ref<Button> upgrade100Button;
    Ref<Text> upgrade1ButtonText;
    Ref<Text> upgrade10ButtonText;
    Ref<Text> upgrade100ButtonText;
    /// "Idle" hides the extra section and "Active" shows it.
    Ref<Animator> extraUpgradeAnimator;
    int extraUpgradeTriggerCount = 3;
    float extraUpgradeTriggerSec = 3;

    void Init(const PopupInfo& popupInfo) override;
    void UpdateUI();

    virtual void HeroButtonEvent() {}
    /// A press counts towards the extra section even when it buys nothing.
    virtual void UpgradeBuilding(int levelUpCount);
    virtual void Upgrade1ButtonEvent() { UpgradeBuilding(1); }
    virtual void Upgrade10ButtonEvent() { UpgradeBuilding(10); }
    virtual void Upgrade100ButtonEvent() { UpgradeBuilding(100); }

    COMPONENT(BaseBuildingPopup, BasePopup,
              FIELDS(nameText, levelText, productionValueText, extraUpgradeAnimator, extraUpgradeTriggerCount,
                     extraUpgradeTriggerSec),
              OPTIONAL(timeValueText, heroButton, upgrade1Button, upgrade10Button, upgrade100Button, upgrade1ButtonText,
                       upgrade10ButtonText, upgrade100ButtonText))

protected:
    void OnCreated() override;
    void OnFrame() override { UpdateUI(); }

private:
    void Offer(Button* button, Text* label, int levelUpCount) const;
    void CountPress();

    std::string m_BuildingID;
    std::shared_ptr<BuildingSave> m_BuildingSave;
    bool m_ExtraUpgradeEnabled = false;
    std::vector<DateTime> m_UpgradeClickTimeList;
};
