#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/city/screens/PressDownButton.h"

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
    Ref<Image> upgradeButtonImage;
    SpritePtr upgradeButtonSprite;
    SpritePtr upgradeButtonBoostSprite;
    SpritePtr upgradeButtonGradeUpSprite;
    Color costTextColor;
    Color costTextBoostColor;
    Ref<SceneObject> maxLevelObject;

    Ref<Slider> boostBar;
    Ref<Text> nextBoostLevelText;
    Ref<Text> nextBoostDescText;
    Ref<ImageProgressBar> boostImages;
    Ref<Particles> boostBarEffect;
    Ref<Particles> iconNormalEffect;

    Ref<SceneObject> constructInfoObject;
    Ref<Text> constructBuildingNameText;
    Ref<Text> constructCostText;
    Color constructCostColor_Enable;
    Color constructCostColor_Disable;
    Ref<Button> constructButton;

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
              ACTIONS(UpgradeButtonDown, UpgradeButtonUp, UpgradeButtonExit))

private:
    std::shared_ptr<BuildingSave> m_Save;
    Ref<BuildingController> m_BuildingController;
    PressDownButton m_PressDownButton;
};
