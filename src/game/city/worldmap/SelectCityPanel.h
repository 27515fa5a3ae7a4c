#pragma once

#include <string>
#include <vector>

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

    Ref<Text> cityNameText;
    Color cityNameColor, cityNameDefeatColor;
    Ref<Image> flagImage;
    Ref<Text> stageText;
    Color stageTextColor, stageTextDefeatColor;
    /// The frames that turn red while the city is under attack.
    std::vector<Ref<Image>> frameImages;
    Color frameColor, frameDefeatColor;
    Ref<SceneObject> infoObject;
    Ref<SceneObject> eventInfoObject;
    /// Part of the progress block, though laid out beside the enter button.
    Ref<SceneObject> buildingInfoObject;
    Ref<Text> buildingText;
    Ref<Text> dpsText;
    Color dpsTextColor, dpsTextDefeatColor;
    Ref<SceneObject> killInfoObject;
    Ref<Text> bossKillText;
    Ref<Text> torvanaxKillText;
    Ref<SceneObject> underAttackObject;
    Ref<Image> monsterImage;
    Ref<Button> enterButton;
    Ref<Text> enterButtonText;

    const std::string& cityID() const { return m_CityID; }

    void Init(std::string cityID);
    void UpdateUI();
    void EnterCity();
    void OnTouchBackground();

    COMPONENT(SelectCityPanel, Component,
              FIELDS(cityNameText, cityNameColor, cityNameDefeatColor, flagImage, stageText, stageTextColor,
                     stageTextDefeatColor, frameImages, frameColor, frameDefeatColor, infoObject, buildingText, dpsText,
                     dpsTextColor, dpsTextDefeatColor, killInfoObject, eventInfoObject, buildingInfoObject,
                     bossKillText, torvanaxKillText, underAttackObject, monsterImage, enterButton, enterButtonText),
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
