#pragma once

#include <memory>
#include <string>

#include "game/ui/BasePopup.h"
#include "game/ui/controls/ButtonLook.h"

class BuildingSave;
class BuildingUIUnitSelector;
class Image;
class Particles;
class Slider;
class Text;

/// Sells one building's levels, 1, 10 or 25 at a press, and its boosts when they are due. Parameter 0 is the building
/// id; without it the popup stays empty.
class BuildingPopup : public BasePopup {
public:
    Ref<Text> buildingNameText;
    Ref<Text> buildingLevelText;
    Ref<Image> buildingImage;
    Ref<BuildingUIUnitSelector> unitSelector;
    Ref<Text> unitNameText;
    Ref<Text> damageText;
    Ref<Text> nextDamageText;
    Ref<Text> timeText;

    /// The progress towards the next boost after the chosen levels, and now.
    Ref<Slider> nextBoosterSlider;
    Ref<Slider> boosterSlider;
    Ref<Text> boosterText;
    Ref<Text> boostDescText;
    Ref<Text> boosterLevel;

    Ref<Text> upgradeCostText;
    Ref<Button> upgradeButton;
    Ref<Button> upgradeCountButton;
    Ref<Text> upgradeCountText;
    /// The button's label while it sells levels; `upgradeButtonText` takes over for a boost.
    Ref<SceneObject> upgradeButtonTextImage;
    Ref<Text> upgradeButtonText;
    ButtonLook upgradeButtonSprite;
    ButtonLook upgradeBoostSprite;
    Ref<Animator> upgradeDamageTextAnimator;
    Ref<Particles> upgradeEffect;
    Ref<SceneObject> upgradeEffectTargetTransform;

    void Init(const PopupInfo& popupInfo) override;
    void UpdateUI();
    void UpdateUpgradeButton();
    void UpdateBoost();

    virtual void UpgradeBuilding(int levelUpCount);
    virtual void UpgradeButtonEvent();
    void UpgradeCountButtonEvent();
    void ShowUpgradeEffect();

    COMPONENT(BuildingPopup, BasePopup,
              FIELDS(buildingNameText, buildingLevelText, buildingImage, unitSelector, unitNameText, damageText,
                     nextDamageText, timeText, nextBoosterSlider, boosterSlider, boosterLevel),
              FIELDS(upgradeCostText, upgradeButton, upgradeCountButton, upgradeCountText, upgradeButtonTextImage,
                     upgradeButtonText, upgradeButtonSprite, upgradeBoostSprite, upgradeDamageTextAnimator,
                     upgradeEffect, upgradeEffectTargetTransform),
              OPTIONAL(boosterText, boostDescText))

protected:
    void OnCreated() override;
    void OnEnabled() override { StartRoutine(UpgradeButtonCoro()); }

private:
    void UpdateUnit();
    Routine UpgradeButtonCoro();

    std::string m_BuildingID;
    std::shared_ptr<BuildingSave> m_Save;
    int m_UpgradeCount = 1;
};
