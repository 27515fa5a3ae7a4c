#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/city/screens/PressDownButton.h"
#include "game/ui/controls/ButtonLook.h"

class Animator;
class BuildingController;
class BuildingSave;
class Button;
class Image;
class ImageProgressBar;
class Particles;
class Slider;
class Text;

/// One building in the city's list: a lock, a site to build on, or a building with its next step for sale.
class InfoPopupBuildingItem : public Component {
public:
    Ref<SceneObject> buildingInfoObject;
    Ref<Image> buildingImage;
    Ref<Image> buffTargetImage;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> dpsText;
    Ref<Text> contributionText;
    Ref<SceneObject> lockImage;
    Ref<Image> backgroundImage;
    Color backgroundImageColorOn;
    Color backgroundImageColorOff;

    Ref<Text> upgradeCostText;
    Ref<Text> upgradeDpsText;
    Ref<Button> upgradeButton;
    Ref<Text> upgradeButtonText;
    ButtonLook upgradeButtonColor;
    ButtonLook upgradeButtonBoostColor;
    ButtonLook upgradeButtonGradeUpColor;
    Ref<SceneObject> maxLevelObject;

    Ref<Slider> boostBar;
    Ref<Text> nextBoostLevelText;
    Ref<Text> nextBoostDescText;
    Ref<ImageProgressBar> boostImages;
    Ref<Particles> boostBarEffect;
    Ref<Particles> iconNormalEffect;
    /// Gets "LevelUp" on every purchase.
    Ref<Animator> animator;

    Ref<SceneObject> constructInfoObject;
    Ref<Text> constructBuildingNameText;
    Ref<Text> constructCostText;
    Ref<Image> constructImage;
    Ref<Button> constructButton;
    /// The button opens the offer either way; only its look says whether the coins suffice.
    ButtonLook constructCostColor_Enable;
    ButtonLook constructCostColor_Disable;

    std::string buildingID;
    /// The tutorial locks the upgrade button with this.
    bool upgradeButtonInteractable = true;

    void Init(std::string_view id);
    /// Reads the record anew and chooses which of the three blocks to show.
    void Refresh();
    void UpdateUI();

    bool CanUpgrade() const;
    void OnClickUpgradeButton();
    void OnClickContructButton();
    void UpgradeButtonDown() { m_PressDownButton.Press(); }
    void UpgradeButtonUp() { m_PressDownButton.Release(); }
    void UpgradeButtonExit() { m_PressDownButton.Release(); }

    COMPONENT(InfoPopupBuildingItem, Component,
              FIELDS(buildingInfoObject, buildingImage, buffTargetImage, nameText, levelText, dpsText, contributionText,
                     lockImage, backgroundImage, backgroundImageColorOn, backgroundImageColorOff),
              FIELDS(upgradeCostText, upgradeDpsText, upgradeButton, upgradeButtonText, upgradeButtonColor,
                     upgradeButtonBoostColor, upgradeButtonGradeUpColor, maxLevelObject),
              FIELDS(boostBar, nextBoostLevelText, nextBoostDescText, boostImages, boostBarEffect, iconNormalEffect,
                     animator),
              FIELDS(constructInfoObject, constructBuildingNameText, constructCostText, constructImage, constructButton,
                     constructCostColor_Enable, constructCostColor_Disable),
              ACTIONS(UpgradeButtonDown, UpgradeButtonUp, UpgradeButtonExit))

protected:
    void OnEnabled() override;
    void OnFrame() override { m_PressDownButton.Update(Time::Delta()); }
    void OnDisabled() override;
    void OnApplicationPause() override { m_PressDownButton.Release(); }

private:
    /// The building stands, and has its tag in the city to carry purchases out.
    bool IsForSale() const;
    void UpdateBuildingInfo();
    void UpdateBoostBar();
    void UpdateButtons();
    void OfferLevel();
    void OfferBoost();
    Routine UpdateButtonsCoro();

    std::shared_ptr<BuildingSave> m_Save;
    Ref<BuildingController> m_BuildingController;
    PressDownButton m_PressDownButton;
};
