#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/ui/BasePopup.h"

class Button;
class HeroSave;
class Image;
class Text;
struct HeroData;

/// A hero's details: its level, DPS and effects now and at the next level, the level-up and the way to its city. The
/// preview of a hero not owned uses the same popup with fewer controls, so each of those is optional.
class HeroDetailPopup : public BasePopup {
public:
    Ref<Text> moonstoneCountText;
    Ref<Image> heroImage;
    Ref<SceneObject> cityGroupObject;
    Ref<Image> countryFlagImage;
    Ref<Text> countryNameText;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Button> selectCityButton;
    Ref<Text> levelText, dpsText, effectText;
    Ref<Text> nextlevelText, nextDpsText, nextEffectText;
    Ref<SceneObject> nextLevelGroupObject;
    Ref<SceneObject> arrowObject;
    Ref<SceneObject> maxLevelDescriptionText;
    Ref<Button> levelUpButton;
    Ref<Text> levelUpCostText;
    Color costNotEnoughColor, costNormalColor;

    /// Parameter 0 is the hero.
    void Init(const PopupInfo& popupInfo) override;
    void Refresh();
    void RefreshMoonstone();
    void OnLevelUpButtonClick();
    void OnSelectCityButtonClick();

    COMPONENT(HeroDetailPopup, BasePopup,
              FIELDS(heroImage, nameText, descriptionText, levelText, dpsText, effectText, costNotEnoughColor,
                     costNormalColor),
              OPTIONAL(moonstoneCountText, cityGroupObject, countryFlagImage, countryNameText, selectCityButton,
                       nextlevelText, nextDpsText, nextEffectText, nextLevelGroupObject, arrowObject,
                       maxLevelDescriptionText, levelUpButton, levelUpCostText),
              ACTIONS(OnLevelUpButtonClick, OnSelectCityButtonClick))

protected:
    void OnCreated() override;

private:
    void ShowCity();
    void ShowNextLevel();

    std::string m_HeroID;
    std::shared_ptr<const HeroData> m_Data;
    std::shared_ptr<HeroSave> m_Save;
};
