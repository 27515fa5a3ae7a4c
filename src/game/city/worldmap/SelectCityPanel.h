#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// The side panel of an open city: its stage, buildings, DPS and kills, or the monster that attacks it, and the way
/// in. Entering the current city closes the HQ; entering another changes the city. The event city shows what its
/// event is instead, and enters the UFO event stage once network time says that the event is open.
class SelectCityPanel : public Component {
public:
    static constexpr double k_UpdateUI_Interval = 1.0;

    /// Each frame and text has a look at peace and one for a city under attack.
    Ref<Image> cityFrameImage;
    SpritePtr cityFrameSprite, defeatCityFrameSprite;
    Ref<Text> cityNameText;
    Color cityNameColor, cityNameDefeatColor;
    Ref<Image> flagImage;
    Ref<Image> stageFrameImage;
    SpritePtr stageFrameSprite, defeatStageFrameSprite;
    Ref<Text> stageNameText;
    Color stageNameColor, stageNameDefeatColor;
    Ref<Text> stageText;
    Color stageTextColor, stageTextDefeatColor;
    Ref<SceneObject> infoObject;
    Ref<SceneObject> eventInfoObject;
    Ref<Image> infoFrameImage;
    Ref<Image> infoBackFrameImage;
    Ref<Image> infoRightFrameImage;
    SpritePtr infoFrameSprite, defeatInfoFrameSprite;
    SpritePtr infoBackFrameSprite, defeatInfoBackFrameSprite;
    SpritePtr infoRightFrameSprite, defeatInfoRightFrameSprite;
    /// Part of the progress block, though laid out beside the enter button.
    Ref<SceneObject> buildingInfoObject;
    Ref<Text> buildingNameText;
    Color buildingNameColor, buildingNameDefeatColor;
    Ref<Text> buildingText;
    Color buildingColor, buildingDefeatColor;
    /// Takes the DPS's own colours.
    Ref<Text> dpsNameText;
    Ref<Text> dpsText;
    Color dpsTextColor, dpsTextDefeatColor;
    Ref<SceneObject> killInfoObject;
    Ref<Text> bossKillText;
    Ref<Text> torvanaxKillText;
    Ref<SceneObject> underAttackObject;
    Ref<Image> monsterImage;
    Ref<Button> enterButton;
    Ref<Text> enterButtonText;
    Color enterButtonTextColor, enterButtonTextDefeatColor;

    const std::string& cityID() const { return m_CityID; }

    void Init(std::string cityID);
    void UpdateUI();
    void EnterCity();
    void OnTouchBackground();

    COMPONENT(SelectCityPanel, Component,
              FIELDS(cityFrameImage, cityFrameSprite, defeatCityFrameSprite, cityNameText, cityNameColor,
                     cityNameDefeatColor, flagImage, stageFrameImage, stageFrameSprite, defeatStageFrameSprite,
                     stageNameText, stageNameColor, stageNameDefeatColor, stageText, stageTextColor,
                     stageTextDefeatColor, infoObject, eventInfoObject, infoFrameImage, infoRightFrameImage,
                     infoFrameSprite, defeatInfoFrameSprite, infoRightFrameSprite, defeatInfoRightFrameSprite,
                     buildingInfoObject, buildingNameText, buildingNameColor, buildingNameDefeatColor, buildingText,
                     buildingColor, buildingDefeatColor, dpsNameText, dpsText, dpsTextColor, dpsTextDefeatColor,
                     killInfoObject, bossKillText, torvanaxKillText, underAttackObject, monsterImage, enterButton,
                     enterButtonText, enterButtonTextColor, enterButtonTextDefeatColor),
              OPTIONAL(infoBackFrameImage, infoBackFrameSprite, defeatInfoBackFrameSprite),
              ACTIONS(EnterCity, OnTouchBackground))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowDefeat(bool isDefeat);
    void ShowProgress(bool shown);
    void EnterEvent();

    std::string m_CityID;
};
