/*
 * Presents one building as a row whose main button can build, upgrade or boost. Two clocks drive
 * it: enabling the row starts a routine for periodic work, while the progress picture is moved on
 * every frame. The 10 and 25 level handlers both go through `Upgrade`. The save record and the
 * controller are held side by side, so the row can read a building's stored state and also reach
 * the building itself.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"
#include "game/ui/controls/ButtonLook.h"

// Forward declarations are enough here because the members and parameters use these classes
// through `Ref`, `shared_ptr` or a reference. `ButtonLook` and `NumberSet` are used by value and
// need their headers.
class Animator;
class BuildingController;
class BuildingSave;
class Button;
class Image;
class ImageProgressBar;
class Particles;
class Slider;
class Text;
class Widget;

/// One building in a scrolling list. Its main button builds, upgrades or boosts; a quick run of upgrades slides out two
/// more, for 10 and 25 levels. It does nothing until its list has called `Init`.
class BuildingListItem : public Component {
public:
    std::string buildingID;
    Ref<Image> buildingImage;
    /// Rises into view as the building's work period passes.
    Ref<Widget> buildingProgressImageTransform;
    Ref<Text> buildingNameText, currentLevelText, currentDpsText, dpsContributionRateText;
    Ref<Animator> buildingImageAnimator;
    Ref<Particles> levelUpParticle, unlockParticle, gradeUpParticle;
    Ref<Animator> upgradeButtonGroupAnimator;
    // Listed under OPTIONAL below, unlike the other references, so code that uses it has to allow
    // for its absence.
    Ref<Animator> highlightAnimator;

    Ref<Text> upgradeCostText, upgrade10CostText, upgrade25CostText;
    Ref<Text> upgradeDpsText, upgrade10DpsText, upgrade25DpsText;
    Ref<Text> upgradeButtonText;
    Ref<Button> upgradeButton, upgrade10Button, upgrade25Button;
    ButtonLook upgradeButtonSprite, upgradeButtonSpriteBoost;
    Ref<SceneObject> upgradeNewImage;
    Ref<Button> buildButton;
    Ref<Text> buildButtonText;

    Ref<Slider> boostBar;
    Ref<Image> boostBarFill;
    Color boostBarNormalColor, boostBarHighlightColor;
    Color boostLevelNormalColor, boostLevelHighlightColor;
    Color boostDescNormalColor, boostDescHighlightColor;
    Ref<Text> nextBoostLevelText, nextBoostDescText;
    Ref<SceneObject> boostUnlock;
    Ref<Text> boostUnlockText;
    Ref<ImageProgressBar> gradeImages, boostImages;

    /// So many single upgrades, each within so many seconds of the last, bring out the bulk buttons.
    int expandUpgradeCount = 3;
    // The limit applies to each gap, not to the whole run: with the defaults, upgrades at 0, 0.8
    // and 1.6 seconds still count as three in a row.
    float expandUpgradeTime = 1;
    float updatePeriod = 0.5f;

    void Init();
    void UpdateUI();
    void UpdateGradeAndBoostUI();
    void UpdateUpgradeButton();
    void UpdateBoost();
    void UpdateProgressBar();
    /// Flashes the row and scrolls it into view.
    void Highlight();

    bool canBoost() const;
    NumberSet DpsDiff(int levelDiff) const;
    void OnUpgrade();
    // The bulk handlers take no argument, the form that the click events of these screens call,
    // and fix the level count here.
    void OnUpgrade10() { Upgrade(10); }
    void OnUpgrade25() { Upgrade(25); }
    void Upgrade(int value);

    COMPONENT(BuildingListItem, Component,
              FIELDS(buildingID, buildingImage, buildingProgressImageTransform, buildingNameText, currentLevelText,
                     currentDpsText, dpsContributionRateText, buildingImageAnimator, levelUpParticle, unlockParticle,
                     gradeUpParticle, upgradeButtonGroupAnimator),
              FIELDS(upgradeCostText, upgrade10CostText, upgrade25CostText, upgradeDpsText, upgrade10DpsText,
                     upgrade25DpsText, upgradeButtonText, upgradeButton, upgrade10Button, upgrade25Button,
                     upgradeButtonSprite, upgradeButtonSpriteBoost, upgradeNewImage, buildButton, buildButtonText),
              FIELDS(boostBar, boostBarFill, boostBarNormalColor, boostBarHighlightColor, boostLevelNormalColor,
                     boostLevelHighlightColor, boostDescNormalColor, boostDescHighlightColor, nextBoostLevelText,
                     nextBoostDescText, boostUnlock, boostUnlockText, gradeImages, boostImages, expandUpgradeCount,
                     expandUpgradeTime, updatePeriod),
              OPTIONAL(highlightAnimator), ACTIONS(Init, UpdateUI, Highlight))

protected:
    // Starting the routine here rather than in `Init` gives a row that is enabled again a fresh
    // one. It can therefore run before `Init`.
    void OnEnabled() override { StartRoutine(UpdateCoro()); }
    // Called without a check, so `UpdateProgressBar` itself has to cope with a row that has no
    // building yet.
    void OnFrame() override { UpdateProgressBar(); }

private:
    Routine UpdateCoro();
    void UpdateFigures();
    // The button and its two texts come in as parameters, so one body can serve any of the level
    // buttons.
    void OfferLevels(Button& button, Text& costText, Text& gainText, int levels) const;
    void OfferBoost();
    void BuyBoost();

    void CheckExpand();
    void ExpandUpgradeButtons();
    void CollapseUpgradeButtons();

    void ShowBoostUnlockEffect(const std::string& description, bool isGradeUp);
    void HideBoostUnlockEffect() { boostUnlock->SetActive(false); }

    // Shared ownership keeps the record alive for as long as the row refers to it.
    std::shared_ptr<BuildingSave> m_Save;
    Ref<BuildingController> m_BuildingController;
    int m_CurrentExpandUpgradeCount = 0;
    /// The bulk buttons are out.
    bool m_IsActive = false;
    bool m_Initialized = false;
};
